#include "component/selector_chip.h"

#include "component/origin_style.h"

#include <cmath>

namespace sc = origin_style::selector_chip;

SelectorChip::SelectorChip(std::function<void()> onTap, qreal width, bool selected, const QString& text,
                           QWidget* parent)
    : kit::Button(text, lookFor(width, selected), std::move(onTap), parent), width_(width), selected_(selected)
{
    setFocusPolicy(Qt::NoFocus);
}

void SelectorChip::setSelected(bool selected)
{
    if (selected == selected_)
        return;
    selected_ = selected;
    setLook(lookFor(width_, selected_));
}

kit::ButtonStyle SelectorChip::lookFor(qreal width, bool selected)
{
    kit::ButtonStyle look;
    look.size = QSize(int(std::lround(width)), sc::height);
    look.radius = sc::radius;
    look.fill = selected ? QBrush(origin_style::goldGradient()) : QBrush(QColor::fromRgba(sc::idleFill));
    look.text = {.fontSize = sc::textSize, .color = QColor::fromRgba(sc::text)};
    look.pressedShade = Qt::transparent;
    return look;
}
