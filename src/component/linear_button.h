#pragma once
// A pill-shaped button painted with a linear gradient, the text centred on it: the kit's button
// given the default layout's gradient look. The OK and submit buttons of the default layout's
// dialogs (message dialog, forward hint, feedback, update) use it.

#include "kit/button.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <functional>

class LinearButton : public kit::Button {
    Q_OBJECT
public:
    // Gradient ends are alignments of the box: (-1,-1) top left, (0,0) centre, (1,1) bottom
    // right. An empty colour list paints the default blue gradient.
    static constexpr QPointF centerLeft{-1, 0};
    static constexpr QPointF centerRight{1, 0};

    LinearButton(qreal width, qreal height, const QString& text, qreal fontSize, const QColor& textColor,
                 std::function<void()> onTap, QList<QColor> colors = {}, QPointF begin = centerLeft,
                 QPointF end = centerRight, QWidget* parent = nullptr);

    QList<QColor> effectiveColors() const;

private:
    QList<QColor> colors_;
};
