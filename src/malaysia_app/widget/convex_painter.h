#pragma once
// Draws the outline of the titled frame: a rounded panel whose top edge has a
// raised tab with sloped, rounded shoulders in its middle.

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QSizeF>

#include "malaysia_app/style/my_paint.h"

class QPainter;

class ConvexPainter {
public:
    ConvexPainter(qreal tabHeight, qreal tabWidth, const QColor& fill, QList<QColor> borderColors);

    // The outline for a frame of the given size; the body starts tabHeight
    // below the top and the tab rises over its middle.
    QPainterPath outline(const QSizeF& size) const;
    // Shadow, fill, then the gradient border.
    void paint(QPainter& p, const QSizeF& size) const;
    // The same in two steps, for a frame that paints the glow on a larger
    // surface than the panel's.
    void paintShadow(QPainter& p, const QSizeF& size, QPointF topLeft) const;
    void paintBody(QPainter& p, const QSizeF& size) const;

    qreal tabHeight() const { return m_tabHeight; }
    qreal tabWidth() const { return m_tabWidth; }

private:
    qreal m_tabHeight;
    qreal m_tabWidth;
    QColor m_fill;
    QList<QColor> m_border;
    mutable my_paint::PanelShadow m_shadow;
};
