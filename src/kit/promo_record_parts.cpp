#include "kit/promo_record_parts.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace kit {

namespace {

class TitleChip : public QLabel {
public:
    TitleChip(const QString& text, const PromoRecordStyle& style, QWidget* parent)
        : QLabel(text, parent), fill_(style.chipFill), radius_(style.chipRadius)
    {
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignCenter);
        applyText(this, style.chipText);
        setContentsMargins(style.chipSideInset, 0, style.chipSideInset, 0);
        setFixedHeight(style.chipHeight);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(fill_);
            p.drawRoundedRect(QRectF(rect()), radius_, radius_);
        }
        QLabel::paintEvent(event);
    }

private:
    QColor fill_;
    qreal radius_;
};

}  // namespace

QWidget* promoTitleChip(const QString& text, const PromoRecordStyle& style, QWidget* parent)
{
    return new TitleChip(text, style, parent);
}

DottedFrame::DottedFrame(QWidget* child, QColor colour, QMargins padding, const PromoRecordStyle& style,
                         QWidget* parent)
    : QWidget(parent), colour_(std::move(colour)), dotWidth_(style.dotWidth), dash_(style.dash),
      dashGap_(style.dashGap)
{
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(padding);
    box->addWidget(child);
}

void DottedFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(colour_, dotWidth_, Qt::CustomDashLine, Qt::RoundCap, Qt::MiterJoin);
    // Dash lengths are in pen widths.
    pen.setDashPattern({dash_ / dotWidth_, dashGap_ / dotWidth_, dash_ / dotWidth_, dashGap_ / dotWidth_});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const qreal half = dotWidth_ / 2;
    p.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

}  // namespace kit
