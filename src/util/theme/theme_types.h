#pragma once
// The kinds of value a theme entry is made of: linear gradients placed on an element's box,
// one-colour borders and the colours of the Malaysia log-in button. Plain values, compared by
// value; the theme lists themselves tell entries apart by identity.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QList>
#include <QPointF>
#include <QRectF>

class QPainter;

// A linear gradient whose start and end are given as fractions of the box it fills (0,0 is the
// top-left corner, 1,1 the bottom-right). Without stops the colours are spread evenly; beyond
// the two points the end colours continue.
struct ThemeGradient {
    QPointF begin{0.5, 0.0};
    QPointF end{0.5, 1.0};
    QList<QColor> colors;
    QList<qreal> stops;  // empty, or one per colour, ascending from 0.0 to 1.0

    static ThemeGradient topToBottom(QList<QColor> colors, QList<qreal> stops = {});
    static ThemeGradient leftToRight(QList<QColor> colors, QList<qreal> stops = {});
    static ThemeGradient topRightToBottomLeft(QList<QColor> colors, QList<qreal> stops = {});

    // The stops in use: the given ones, or evenly spread when none were given.
    QList<qreal> effectiveStops() const;
    QLinearGradient toLinearGradient(const QRectF& box) const;
    QBrush brush(const QRectF& box) const { return QBrush(toLinearGradient(box)); }

    bool operator==(const ThemeGradient&) const = default;
};

// A box border with the same colour and width on every side.
struct ThemeBorder {
    QColor color;
    qreal width = 1.0;

    bool operator==(const ThemeBorder&) const = default;
};

// The look of the Malaysia log-in button: its gradient and the colour of its 1-unit outline.
// paint() draws the button's outline (square left side, slanted right edge) into a w x h box.
struct LoginBtnPainter {
    ThemeGradient gradient;
    QColor borderColor;

    void paint(QPainter& painter, const QSizeF& size) const;
    bool operator==(const LoginBtnPainter&) const = default;
};

// Colours are written in the tables as 0xAARRGGBB.
inline QColor argb(quint32 value) { return QColor::fromRgba(value); }
