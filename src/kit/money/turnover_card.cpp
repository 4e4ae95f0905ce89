/*
 * Paints two labelled progress rows from figures worked out once in the constructor. The height
 * follows from the style's measures and the font, while the width is left to the layout.
 * lineHeight() and rowHeight() are the shared measures behind sizeHint(), barRect() and the
 * painting, so a change to the row geometry must be made in all of them.
 */
#include "kit/money/turnover_card.h"

#include "engine/localization.h"
#include "kit/layout_kit.h"

#include <QPainter>
#include <QPainterPath>

namespace kit {

TurnoverCard::TurnoverCard(std::optional<TurnOver> turnover, std::optional<SumTurnOver> sumTurnover, QColor cardColor,
                           QWidget* parent)
    : TurnoverCard(std::move(turnover), std::move(sumTurnover), std::move(cardColor), layoutKit().styles().turnoverCard,
                   parent)
{
}

TurnoverCard::TurnoverCard(std::optional<TurnOver> turnover, std::optional<SumTurnOver> sumTurnover, QColor cardColor,
                           TurnoverCardStyle style, QWidget* parent)
    : QWidget(parent), style_(std::move(style)), rows_(TurnoverRows::of(turnover, sumTurnover)),
      cardColor_(std::move(cardColor))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Needs style_ already initialised, since sizeHint() measures its font; the height is not
    // recomputed later.
    setFixedHeight(sizeHint().height());
}

qreal TurnoverCard::lineHeight() const { return QFontMetricsF(style_.text.font()).height(); }

qreal TurnoverCard::rowHeight() const { return lineHeight() + style_.barGap + style_.barHeight; }

QSize TurnoverCard::sizeHint() const
{
    // Rounded up, as font heights can be fractional and a truncated height would cut into the
    // lower padding.
    return {240, qCeil(2 * style_.padding + 2 * rowHeight() + style_.rowGap)};
}

QSize TurnoverCard::minimumSizeHint() const { return {120, sizeHint().height()}; }

QRectF TurnoverCard::barRect(int row) const
{
    // With padding 10, line height 16, barGap 4, barHeight 6 and rowGap 12, a row is 26 high, so
    // the bars start at 30 and 68.
    const qreal top = style_.padding + row * (rowHeight() + style_.rowGap) + lineHeight() + style_.barGap;
    return {qreal(style_.padding), top, width() - 2.0 * style_.padding, qreal(style_.barHeight)};
}

void TurnoverCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(cardColor_);
    p.drawRoundedRect(QRectF(rect()), style_.radius, style_.radius);
    paintRow(p, rows_.general, i18n("normalFlowTitle"), style_.padding);
    paintRow(p, rows_.unique, i18n("comprehensiveFlowTitle"), style_.padding + rowHeight() + style_.rowGap);
}

void TurnoverCard::paintRow(QPainter& p, const money_text::FlowRow& row, const QString& label, qreal top) const
{
    const QFont font = style_.text.font();
    const QFontMetricsF metrics(font);
    const qreal padding = style_.padding;
    p.setFont(font);
    p.setPen(style_.text.color);
    const QRectF line(padding, top, width() - 2.0 * padding, lineHeight());
    const qreal figuresWidth = metrics.horizontalAdvance(row.figures);
    p.drawText(line, Qt::AlignRight | Qt::AlignVCenter, row.figures);
    // The figures are kept whole and the label gives way: in a 220 wide line with figures of 60
    // and padding 10, it is elided to 150.
    const QRectF labelBox = line.adjusted(0, 0, -figuresWidth - padding, 0);
    p.drawText(labelBox, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(label, Qt::ElideRight, labelBox.width()));

    const QRectF bar(padding, top + lineHeight() + style_.barGap, line.width(), style_.barHeight);
    p.setPen(Qt::NoPen);
    p.setBrush(style_.track);
    p.drawRoundedRect(bar, style_.barRadius, style_.barRadius);
    if (row.fill <= 0)
        return;
    QPainterPath track;
    track.addRoundedRect(bar, style_.barRadius, style_.barRadius);
    QPainterPath filled;
    // Cutting a plain rectangle out of the rounded track keeps the left corners round even for a
    // tiny fill. A fill of 0.25 on a 220 wide bar covers 55; 1.5 is capped at the full 220.
    filled.addRect(QRectF(bar.topLeft(), QSizeF(bar.width() * qMin(1.0, row.fill), bar.height())));
    p.fillPath(track.intersected(filled), row.reached ? style_.met : style_.below);
}

TurnoverRows TurnoverRows::of(const std::optional<TurnOver>& required, const std::optional<SumTurnOver>& reached)
{
    // Each record falls back on its own: with a requirement of 500 and no reached record, the row
    // is built from 0 and 500.
    return {money_text::flowRow(reached ? reached->general : 0, required ? required->general : 1),
            money_text::flowRow(reached ? reached->unique : 0, required ? required->unique : 1)};
}

}  // namespace kit
