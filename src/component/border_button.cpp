/*
 * Turns a set of options into the look of a kit button: size, corners, fill, outline and text. The
 * constructor passes the result of lookFor() straight to the base class and keeps no options, and
 * whatever an option leaves open comes from the borderButton style. lookFor() and widthToHold()
 * measure the text with the same helper and the same room at both sides, so a button made as wide
 * as widthToHold() says passes lookFor()'s test for a long text.
 */
#include "component/border_button.h"

#include "component/origin_style.h"

#include <QFontMetricsF>
#include <cmath>

BorderButton::BorderButton(const QString& text, std::function<void()> onTap, Options options, QWidget* parent)
    : kit::Button(text, lookFor(text, options), std::move(onTap), parent)
{
}

namespace {

qreal borderTextWidth(const QString& text, const kit::TextStyle& style)
{
    return QFontMetricsF(style.font()).horizontalAdvance(text);
}

}  // namespace

std::optional<QColor> BorderButton::getFilledColor(const Options& options)
{
    const auto& bb = originStyles().borderButton;
    if (!options.filled || options.gradient)
        return std::nullopt;
    return options.fillColor.value_or(bb.defaultFill);
}

kit::ButtonStyle BorderButton::lookFor(const QString& text, const Options& options)
{
    const auto& bb = originStyles().borderButton;
    kit::ButtonStyle look;
    look.size = QSize(int(std::lround(options.width.value_or(bb.defaultSize.width()))),
                      int(std::lround(options.height.value_or(bb.defaultSize.height()))));
    look.radius = options.radius.value_or(bb.radius);
    // A gradient wins over the fill colour, even when the button is marked as filled.
    if (options.gradient)
        look.fill = QBrush(*options.gradient);
    else if (const std::optional<QColor> fill = getFilledColor(options))
        look.fill = *fill;
    else
        look.fill = Qt::NoBrush;
    // A filled box has an outline only when given one; an unfilled box always keeps its
    // (possibly transparent) outline, so both kinds line up side by side.
    if (options.borderColor || !options.filled) {
        look.border = options.borderColor.value_or(QColor(Qt::transparent));
        look.borderWidth = bb.borderWidth;
    }
    // The default text colour depends on `filled` alone: a gradient button that is not also marked
    // filled gets textPlain unless it names its own colour.
    look.text.color = options.textColor.value_or(
        options.filled ? bb.textOnFill : bb.textPlain);
    look.text.weight = options.fontWeight;
    look.text.fontSize = options.fontSize;
    // Shorter texts keep the size asked without being measured.
    if (text.size() >= bb.longText) {
        const bool held = borderTextWidth(text, look.text) + 2 * bb.textRoom <= look.size.width();
        look.text.fontSize = held ? qMax(options.fontSize, bb.longTextSize) : bb.longTextSize;
    }
    return look;
}

int BorderButton::widthToHold(const QString& text, const Options& options)
{
    kit::TextStyle asked;
    asked.fontSize = options.fontSize;
    asked.weight = options.fontWeight;
    const qreal needs = borderTextWidth(text, asked) + 2 * originStyles().borderButton.textRoom;
    // Rounded up, not to the nearest: a need of 80.2 must give 81, because at 80 lookFor() would
    // find the text too wide and shrink it.
    return qMax(int(std::lround(options.width.value_or(originStyles().borderButton.defaultSize.width()))),
                int(std::ceil(needs)));
}
