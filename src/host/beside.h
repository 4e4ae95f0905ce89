#pragma once
// A short-lived helper thread of the start-up that runs beside the thread starting it, on another
// processor, instead of taking turns with it on the same one.
//
// The kernel puts a new thread on the processor of the thread that creates it more often than
// not, even with the others idle. There the helper first waits for the GUI thread's time slice
// and then holds the GUI thread off for its own whole run: at most launches the font
// configuration thread ran in series with the loading of App, the GUI thread stopped for some
// 3 ms, which was what the thread was there to avoid.
//
// So the new thread may run on every processor the process may use but the one the starting
// thread is on at that moment. Nothing is pinned beyond that: the starting thread keeps all its
// processors, and the helper all but one. A process allowed one processor only (or a machine
// with one) starts the thread as usual.

#include <functional>
#include <thread>

namespace host {

std::thread startBeside(std::function<void()> job);

}  // namespace host
