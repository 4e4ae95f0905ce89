/*
 * Turns a size, a text look and a list of colours into a style for the kit's button. The style is
 * a variant of the shared button style, with only size, fill and text replaced.
 */
#include "component/linear_button.h"

#include "component/origin_style.h"

#include <QLinearGradient>
#include <cmath>

namespace {

kit::ButtonStyle gradientStyle(qreal width, qreal height, qreal fontSize, const QColor& textColor,
                               const QList<QColor>& colors, QPointF begin, QPointF end)
{
    // Alignments (-1 to 1) as fractions of the button (0 to 1).
    const auto fraction = [](QPointF alignment) { return QPointF((alignment.x() + 1) / 2, (alignment.y() + 1) / 2); };
    // The default ends (-1,0) and (1,0) become (0,0.5) and (1,0.5): left to right at mid-height.
    QLinearGradient gradient(fraction(begin), fraction(end));
    gradient.setCoordinateMode(QGradient::ObjectMode);
    // A single colour goes apart because the spread below divides by the count less one, here 0.
    // Three colours land at 0, 0.5 and 1.
    if (colors.size() == 1) {
        gradient.setColorAt(0, colors.first());
        gradient.setColorAt(1, colors.first());
    } else {
        for (int i = 0; i < colors.size(); ++i)
            gradient.setColorAt(qreal(i) / (colors.size() - 1), colors.at(i));
    }
    return kit::variant(origin_style::styleSet().button, [&](kit::ButtonStyle& s) {
        s.size = QSize(int(std::ceil(width)), int(std::ceil(height)));
        s.fill = QBrush(gradient);
        s.text = {.fontSize = fontSize, .color = textColor};
    });
}

}  // namespace

// The base is built before colors_, so the style reads `colors` before it is moved from.
LinearButton::LinearButton(qreal width, qreal height, const QString& text, qreal fontSize,
                           const QColor& textColor, std::function<void()> onTap, QList<QColor> colors,
                           QPointF begin, QPointF end, QWidget* parent)
    : kit::Button(text,
                  gradientStyle(width, height, fontSize, textColor,
                                colors.isEmpty() ? originStyles().linearButton.defaultColors : colors, begin, end),
                  std::move(onTap), parent),
      colors_(std::move(colors))
{
}

QList<QColor> LinearButton::effectiveColors() const
{
    return colors_.isEmpty() ? originStyles().linearButton.defaultColors : colors_;
}
