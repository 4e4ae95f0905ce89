/*
 * Builds a fixed-height title chip from a style and wraps a child widget in a dashed rectangle.
 * The frame copies the dash measures it needs from the style, so it does not depend on the style
 * object afterwards.
 */
#include "kit/promo_record_parts.h"

#include "kit/filled_label.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace kit {

QWidget* promoTitleChip(const QString& text, const PromoRecordStyle& style, QWidget* parent)
{
    auto* chip = new FilledLabel(text, style.chipFill, style.chipRadius, parent);
    applyText(chip, style.chipText);
    chip->setContentsMargins(style.chipSideInset, 0, style.chipSideInset, 0);
    chip->setFixedHeight(style.chipHeight);
    // Keeps a surrounding layout from stretching the chip beyond its text and insets.
    chip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return chip;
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
