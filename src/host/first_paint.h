#pragma once
// The host waits for the launch frame's first paint before it loads anything more, but not for
// ever: a window system that does not show the window in time does not hold the start-up longer
// than a moment. What is reported as the launch frame must then still be the painted frame, not
// the moment the wait gave up.

#include "platform/launch_frame.h"

#include <chrono>
#include <functional>

namespace host {

// Returns once the frame has painted, or after `longest` when it has not.
void waitForFirstPaint(platform::LaunchFrame& frame, std::chrono::milliseconds longest);

// Calls `report` once for the frame's first paint: at once when it has painted, else when it
// first does (from the event loop of whoever runs by then).
void whenFirstPainted(platform::LaunchFrame& frame, std::function<void()> report);

}  // namespace host
