#include "component/outline_button.h"

#include "component/origin_style.h"

namespace ob = origin_style::outline_button;

OutlineButton::OutlineButton(const QString& text, std::function<void()> onTap, QWidget* parent)
    : kit::Button(text, lookFor(), std::move(onTap), parent)
{
}

kit::ButtonStyle OutlineButton::lookFor()
{
    kit::ButtonStyle look;
    look.size = ob::size;
    look.radius = ob::radius;
    look.fill = Qt::NoBrush;
    look.border = QColor::fromRgba(ob::color);
    look.borderWidth = ob::borderWidth;
    look.text = {.fontSize = ob::textSize, .color = QColor::fromRgba(ob::color)};
    return look;
}
