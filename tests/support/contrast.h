#pragma once
// How well a text stands out from what lies under it, as the web's accessibility guidelines reckon
// it: the contrast ratio of two colours (1 to 21; body text asks for 4.5, large text for 3), and
// the ground a text widget is drawn on, read off a picture of its window.

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace test_support {

inline qreal contrastRatio(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto channel = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const qreal la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The colour most of the top and foot rows of what shows of `text` have in `shot`, a picture of
// `window`: the ground it is drawn on (its letters keep off those rows). Invalid when nothing of
// it shows.
inline QColor groundUnder(const QWidget* text, const QImage& shot, const QWidget* window)
{
    const QRect box = text->visibleRegion().boundingRect().translated(text->mapTo(window, QPoint(0, 0)));
    QHash<QRgb, int> edge;
    for (int x = box.left(); x <= box.right(); ++x)
        for (int y : {box.top(), box.bottom()})
            if (shot.rect().contains(x, y))
                ++edge[shot.pixel(x, y)];
    if (edge.isEmpty())
        return {};
    return QColor(std::max_element(edge.cbegin(), edge.cend()).key());
}

}  // namespace test_support
