#pragma once
// A white-outlined pill with a white text (the sign-up page's cancel button); always 144 x 34.

#include "kit/button.h"

#include <functional>

class OutlineButton : public kit::Button {
    Q_OBJECT
public:
    OutlineButton(const QString& text, std::function<void()> onTap, QWidget* parent = nullptr);

    static kit::ButtonStyle lookFor();
};
