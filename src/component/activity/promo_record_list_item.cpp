#include "component/activity/promo_record_list_item.h"

#include "component/origin_style.h"
#include "kit/style.h"
#include "util/record_text.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace st = origin_style::promo_record;

namespace {

class TitleChip : public QLabel {
public:
    TitleChip(const QString& text, QWidget* parent) : QLabel(text, parent)
    {
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignCenter);
        kit::applyText(this, {.fontSize = st::chipTextSize, .color = QColor::fromRgba(st::chipText)});
        setContentsMargins(st::chipSideInset, 0, st::chipSideInset, 0);
        setFixedHeight(st::chipHeight);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(st::chipFill));
            p.drawRoundedRect(QRectF(rect()), st::chipRadius, st::chipRadius);
        }
        QLabel::paintEvent(event);
    }
};

}  // namespace

QColor PromoRecordListItem::getStatusColor(std::optional<qint64> status)
{
    return QColor::fromRgba(record_text::promoStatusColor(status));
}

QWidget* PromoRecordListItem::titleChip(const QString& text, QWidget* parent)
{
    return new TitleChip(text, parent);
}

DottedChipBorder::DottedChipBorder(QWidget* child, QColor colour, QMargins padding, QWidget* parent)
    : QWidget(parent), colour_(std::move(colour))
{
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(padding);
    box->addWidget(child);
}

void DottedChipBorder::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(colour_, st::dotWidth, Qt::CustomDashLine, Qt::RoundCap, Qt::MiterJoin);
    // Dash lengths are in pen widths.
    pen.setDashPattern({st::dash / st::dotWidth, st::dashGap / st::dotWidth, st::dash / st::dotWidth,
                        st::dashGap / st::dotWidth});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const qreal half = st::dotWidth / 2;
    p.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}
