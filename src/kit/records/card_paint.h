#pragma once
// Text drawing of the painted record cards of every layout (the order card, the transaction and
// bet cards of each layout): one line in a box, and a title and a value on one line.

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace kit::card_paint {

QFont fontOf(qreal size, QFont::Weight weight = QFont::Normal);
qreal widthOf(const QString& text, const QFont& font);

// One line in `box`, vertically centred; cut with an ellipsis only when it does not fit.
void drawText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QColor& color,
              Qt::Alignment alignment);

// A title at the left (at most 0.6 of the line when a value follows) and a value right-aligned
// after it: the value gives way first.
void drawRow(QPainter& p, const QRectF& line, const QString& left, const QFont& leftFont, const QColor& leftColor,
             const QString& right, const QFont& rightFont, const QColor& rightColor);

// `left` at the left of `line` and `right` at its right, at least `gap` apart: the right text
// keeps its room and the left one gives way.
void drawPair(QPainter& p, const QRectF& line, const QString& left, const QFont& leftFont, const QColor& leftColor,
              const QString& right, const QFont& rightFont, const QColor& rightColor, qreal gap);

}  // namespace kit::card_paint
