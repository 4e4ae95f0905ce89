#pragma once
// For a widget whose size follows the window's (a tablet turned, a desktop window resized): the
// widget's own measure runs each time the widget is shown, in whichever window it then stands,
// and each time that window is resized. It stops with the widget.

#include <functional>

class QWidget;

namespace kit {

void followWindowSize(QWidget* widget, std::function<void()> follow);

}  // namespace kit
