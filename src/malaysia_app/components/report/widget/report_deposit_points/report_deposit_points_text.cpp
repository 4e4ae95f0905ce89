/*
 * Draws a section title as a gradient-filled text inside a row that insets it by sideInset. The
 * look is put together anew from the style for each title.
 */
#include "malaysia_app/components/report/widget/report_deposit_points/report_deposit_points_text.h"

#include "kit/widgets/outlined_text.h"
#include "malaysia_app/style/my_style.h"

#include <QHBoxLayout>

namespace {

kit::OutlinedText::Options titleLook()
{
    const auto& fs = myStyles().reportForm;
    const QList<QColor> colours = fs.titleFill;
    QLinearGradient fill = kit::horizontalGradient(colours);
    // Replaces the gradient's stops: the first colour stays flat up to titleFillFrom and only then
    // runs into the last. With 0.4, the left 40 percent is one colour. The list must not be empty,
    // and colours between its ends are not used.
    fill.setStops({{0.0, colours.first()}, {fs.titleFillFrom, colours.first()}, {1.0, colours.last()}});
    kit::OutlinedText::Options options;
    options.fillGradient = fill;
    options.style.fontSize = fs.titleSize;
    options.style.weight = QFont::DemiBold;
    options.style.letterSpacing = fs.titleLetterSpacing;
    options.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    return options;
}

}  // namespace

ReportDepositPointsTitleText::ReportDepositPointsTitleText(const QString& text, QWidget* parent)
    : QWidget(parent), text_(new kit::OutlinedText(text, titleLook(), this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(myStyles().reportForm.sideInset, 0, myStyles().reportForm.sideInset, 0);
    row->addWidget(text_);
}

QString ReportDepositPointsTitleText::text() const { return text_->text(); }
