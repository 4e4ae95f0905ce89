/*
 * Sets one outlined label in a row whose side margins hold it in from the column's edges; text()
 * reads back from that label, so the title is kept in one place.
 */
#include "component/game_point_center/game_point_text.h"

#include "component/origin_style.h"
#include "kit/widgets/outlined_text.h"

#include <QHBoxLayout>

namespace {

kit::OutlinedText::Options look()
{
    const auto& gp = originStyles().gamePoint;
    kit::OutlinedText::Options options;
    options.style = {.fontSize = gp.titleSize, .weight = QFont::DemiBold, .letterSpacing = gp.titleLetterSpacing,
                     .color = gp.text};
    options.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    return options;
}

}  // namespace

GamePointText::GamePointText(const QString& text, QWidget* parent) : QWidget(parent), text_(new kit::OutlinedText(text, look(), this))
{
    const auto& gp = originStyles().gamePoint;
    auto* row = new QHBoxLayout(this);
    // No margin above or below: the form that places the title decides the vertical spacing.
    row->setContentsMargins(gp.sideInset, 0, gp.sideInset, 0);
    row->addWidget(text_);
}

QString GamePointText::text() const { return text_->text(); }
