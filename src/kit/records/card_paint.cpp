/*
 * Measures and paints single lines of text, alone or as two texts sharing a line. drawRow() and
 * drawPair() only divide the width and leave eliding and drawing to drawText(); they differ in
 * which side is measured first and so keeps its room. The painter's font and pen are left changed.
 */
#include "kit/records/card_paint.h"

#include "kit/style.h"

#include <QFontMetricsF>
#include <QPainter>

namespace kit::card_paint {

QFont fontOf(qreal size, QFont::Weight weight) { return TextStyle{.fontSize = size, .weight = weight}.font(); }

qreal widthOf(const QString& text, const QFont& font) { return QFontMetricsF(font).horizontalAdvance(text); }

void drawText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QColor& color,
              Qt::Alignment alignment)
{
    // The callers below may compute a width of zero or less on narrow lines, and rely on it being
    // skipped here.
    if (text.isEmpty() || box.width() <= 0)
        return;
    p.setFont(font);
    p.setPen(color);
    const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideRight, box.width());
    // What is shown fits the box by its advance; a last letter that reaches past its advance
    // (a bold "k") would lose its tail to the painter's clip.
    p.drawText(box, int(alignment | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip), shown);
}

void drawRow(QPainter& p, const QRectF& line, const QString& left, const QFont& leftFont, const QColor& leftColor,
             const QString& right, const QFont& rightFont, const QColor& rightColor)
{
    constexpr qreal gap = 8;
    const qreal leftWidth = std::min(widthOf(left, leftFont), right.isEmpty() ? line.width() : line.width() * 0.6);
    drawText(p, QRectF(line.left(), line.top(), leftWidth, line.height()), left, leftFont, leftColor, Qt::AlignLeft);
    const qreal rightLeft = line.left() + (left.isEmpty() ? 0 : leftWidth + gap);
    drawText(p, QRectF(rightLeft, line.top(), line.right() - rightLeft, line.height()), right, rightFont, rightColor,
             Qt::AlignRight);
}

void drawPair(QPainter& p, const QRectF& line, const QString& left, const QFont& leftFont, const QColor& leftColor,
              const QString& right, const QFont& rightFont, const QColor& rightColor, qreal gap)
{
    // The right text is measured first and may take the whole line.
    const qreal rightWidth = std::min(line.width(), widthOf(right, rightFont));
    drawText(p, QRectF(line.right() - rightWidth, line.top(), rightWidth, line.height()), right, rightFont, rightColor,
             Qt::AlignRight);
    // On a line of 200 with a right text of 80 and a gap of 8, the left text has 112. When the
    // right text fills the line this is negative and is raised to 0 below, so the left text is not
    // drawn.
    const qreal leftRoom = line.width() - rightWidth - (right.isEmpty() ? 0 : gap);
    drawText(p, QRectF(line.left(), line.top(), std::max<qreal>(0, leftRoom), line.height()), left, leftFont, leftColor,
             Qt::AlignLeft);
}

}  // namespace kit::card_paint
