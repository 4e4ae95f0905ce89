#pragma once
// The label that runs an action when tapped (kit::Tappable): the log-in link, the member card and
// the app-bar icons use it.

#include "kit/tappable.h"

#include <QLabel>
#include <functional>

using kit::Tappable;

class TapLabel : public Tappable<QLabel> {
public:
    explicit TapLabel(std::function<void()> onTap, QWidget* parent = nullptr) : Tappable<QLabel>(std::move(onTap), parent) {}
};
