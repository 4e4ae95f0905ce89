#pragma once
// The dotted frame over the report dialog's selector head: small upright ovals along the four
// edges, each filled with its own vertical gradient.

#include <QColor>
#include <QList>
#include <QPointF>
#include <QSizeF>

class QPainter;

class OvalBorderPainter {
public:
    QList<QColor> gradientColors;

    // Where the ovals' centres lie in a box of that size: the top edge left to right, the left
    // edge top down, the bottom edge right to left, the right edge bottom up.
    static QList<QPointF> centres(const QSizeF& size);
    void paint(QPainter& p, const QSizeF& size) const;

    static constexpr qreal ovalWidth = 3;
    static constexpr qreal ovalHeight = 4;
};
