#pragma once
// Text drawing of the default layout's record cards by text size, over the kit's card painting:
// a line of a size, and a pair of texts on one line (one at the left, one at the right) that
// never overlap.

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace record_paint {

// The height of a line of text of a size (the cards' line height).
int lineOf(qreal size);
qreal widthOf(const QString& text, qreal size);

// One line in `box`, vertically centred; cut with an ellipsis only when it does not fit.
void drawLine(QPainter& p, const QRectF& box, const QString& text, qreal size, const QColor& color,
              Qt::Alignment alignment);

// `left` at the left of `line` and `right` at its right, at least `gap` apart; the right text
// keeps its room and the left one gives way when the two do not fit.
void drawPair(QPainter& p, const QRectF& line, const QString& left, qreal leftSize, const QColor& leftColor,
              const QString& right, qreal rightSize, const QColor& rightColor, qreal gap);

}  // namespace record_paint
