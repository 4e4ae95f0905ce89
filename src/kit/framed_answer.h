#pragma once
// The answer of a question shown in the layout's dialog frame (kit::LayoutKit::framed): the
// choice picker's entry, the day picker's day. The frame closes first, then the screen that asked
// hears the answer, and only while it still exists: the player may have left it meanwhile.
//
// Partners: kit::pickChoice, kit::pickDate.

#include "engine/navigator.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <utility>

namespace kit {

// What the frame's content calls with the answer. Closing the frame takes the content, and with
// it this callable, so what it needs after the close is copied out before.
template <class Value>
auto closeThenAnswer(QPointer<engine::Route> route, QWidget* owner, std::function<void(Value)> answer)
{
    return [route, owner = QPointer<QWidget>(owner), answer = std::move(answer)](Value value) {
        const std::function<void(Value)> tell = answer;
        const QPointer<QWidget> asker = owner;
        if (route)
            route->close();
        if (asker && tell)
            tell(std::move(value));
    };
}

}  // namespace kit
