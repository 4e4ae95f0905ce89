/*
 * A button whose whole look is computed from two values, its width and whether it is selected.
 * Both are remembered so that a change of selection can rebuild the look from scratch.
 */
#include "component/selector_chip.h"

#include "component/origin_style.h"

#include <cmath>

SelectorChip::SelectorChip(std::function<void()> onTap, qreal width, bool selected, const QString& text,
                           QWidget* parent)
    : kit::Button(text, lookFor(width, selected), std::move(onTap), parent), width_(width), selected_(selected)
{
    setFocusPolicy(Qt::NoFocus);
}

void SelectorChip::setSelected(bool selected)
{
    // An unchanged state returns early and does not set the look again.
    if (selected == selected_)
        return;
    selected_ = selected;
    setLook(lookFor(width_, selected_));
}

kit::ButtonStyle SelectorChip::lookFor(qreal width, bool selected)
{
    const auto& sc = originStyles().selectorChip;
    kit::ButtonStyle look;
    // Button sizes are whole numbers, so a fractional width is rounded to the nearest: 99.6
    // becomes 100.
    look.size = QSize(int(std::lround(width)), sc.height);
    look.radius = sc.radius;
    look.fill = selected ? QBrush(origin_style::goldGradient()) : QBrush(sc.idleFill);
    look.text = {.fontSize = sc.textSize, .color = sc.text};
    look.pressedShade = Qt::transparent;
    return look;
}
