/*
 * Builds a kit button from the outlineButton style, with no fill and one colour for border and
 * text. lookFor is static because it runs before the base class is constructed.
 */
#include "component/outline_button.h"

#include "component/origin_style.h"

OutlineButton::OutlineButton(const QString& text, std::function<void()> onTap, QWidget* parent)
    : kit::Button(text, lookFor(), std::move(onTap), parent)
{
}

kit::ButtonStyle OutlineButton::lookFor()
{
    const auto& ob = originStyles().outlineButton;
    kit::ButtonStyle look;
    look.size = ob.size;
    look.radius = ob.radius;
    look.fill = Qt::NoBrush;
    look.border = ob.color;
    look.borderWidth = ob.borderWidth;
    look.text = {.fontSize = ob.textSize, .color = ob.color};
    return look;
}
