#pragma once
// A short-lived helper thread of the start-up that runs beside the thread starting it, on another
// processor, instead of taking turns with it on the same one (platform/processors.h): the font
// configuration thread, which the kernel mostly put on the GUI thread's own processor.

#include <functional>
#include <thread>

namespace host {

std::thread startBeside(std::function<void()> job);

}  // namespace host
