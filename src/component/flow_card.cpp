/*
 * Paints two turnover rows by hand from figures worked out once, in the constructor. The row
 * height comes from the font's metrics plus the gap and the bar, and the size hint, barRect and
 * the painting each build on it, so a change to a row's layout must be made in all of them. The
 * card's background is laid first, then each row's text, track and filled part over it.
 */
#include "component/flow_card.h"

#include "component/origin_style.h"
#include "engine/localization.h"

#include <QPainter>
#include <QPainterPath>

namespace fc = origin_style::flow_card;

namespace {

QFont cardFont()
{
    return kit::TextStyle{.fontSize = fc::textSize, .color = QColor::fromRgba(fc::text)}.font();
}

}  // namespace

FlowCard::FlowCard(std::optional<TurnOver> turnover, std::optional<SumTurnOver> sumTurnover, QColor cardColor,
                   QColor, QWidget* parent)
    : QWidget(parent), rows_(kit::TurnoverRows::of(turnover, sumTurnover)), cardColor_(std::move(cardColor))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The height can be set once, as the number of rows never changes and the text's font is the
    // card's own, not the widget's.
    setFixedHeight(sizeHint().height());
}

qreal FlowCard::lineHeight() const { return QFontMetricsF(cardFont()).height(); }

qreal FlowCard::rowHeight() const { return lineHeight() + fc::barGap + fc::barHeight; }

QSize FlowCard::sizeHint() const
{
    return {240, qCeil(2 * fc::padding + 2 * rowHeight() + fc::rowGap)};
}

QSize FlowCard::minimumSizeHint() const { return {120, sizeHint().height()}; }

QRectF FlowCard::barRect(int row) const
{
    const qreal top = fc::padding + row * (rowHeight() + fc::rowGap) + lineHeight() + fc::barGap;
    return {qreal(fc::padding), top, width() - 2.0 * fc::padding, qreal(fc::barHeight)};
}

void FlowCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(cardColor_);
    p.drawRoundedRect(QRectF(rect()), fc::radius, fc::radius);
    buildFlowRow(p, rows_.general, i18n("normalFlowTitle"), fc::padding);
    buildFlowRow(p, rows_.unique, i18n("comprehensiveFlowTitle"), fc::padding + rowHeight() + fc::rowGap);
}

void FlowCard::buildFlowRow(QPainter& p, const money_text::FlowRow& row, const QString& label, qreal top) const
{
    const QFont font = cardFont();
    const QFontMetricsF metrics(font);
    p.setFont(font);
    p.setPen(QColor::fromRgba(fc::text));
    const QRectF line(fc::padding, top, width() - 2.0 * fc::padding, lineHeight());
    const qreal figuresWidth = metrics.horizontalAdvance(row.figures);
    p.drawText(line, Qt::AlignRight | Qt::AlignVCenter, row.figures);
    // The label gets what the figures leave: if the padding were 10, a 240 wide card with 60 wide
    // figures would leave 220 - 60 - 10 = 150, and a longer label is elided.
    const QRectF labelBox = line.adjusted(0, 0, -figuresWidth - fc::padding, 0);
    p.drawText(labelBox, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(label, Qt::ElideRight, labelBox.width()));

    const QRectF bar(fc::padding, top + lineHeight() + fc::barGap, line.width(), fc::barHeight);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(fc::track));
    p.drawRoundedRect(bar, fc::barRadius, fc::barRadius);
    if (row.fill <= 0)
        return;
    QPainterPath track;
    track.addRoundedRect(bar, fc::barRadius, fc::barRadius);
    QPainterPath filled;
    // A fill of 0.25 on a 200 wide bar paints 50, and 1.5 is capped at the full bar. Cutting this
    // plain rectangle with the rounded track keeps it inside the track's corners.
    filled.addRect(QRectF(bar.topLeft(), QSizeF(bar.width() * qMin(1.0, row.fill), bar.height())));
    p.fillPath(track.intersected(filled), QColor::fromRgba(row.reached ? fc::met : fc::below));
}
