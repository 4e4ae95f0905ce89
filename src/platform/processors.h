#pragma once
// Helper threads that run beside the GUI thread, on another processor, instead of taking turns
// with it on the same one.
//
// The kernel often puts a thread it starts or wakes on the processor of the thread that started or
// woke it, even with the others idle. There the helper holds the GUI thread off for
// its whole run: at most launches the font configuration thread stopped the GUI thread for some
// 3 ms in the middle of loading App, and in about one launch in three the first pictures decoded
// ahead stopped it for 0.5 to 1.7 ms while it set up the first page.
//
// So such a helper may run on every processor the process may use but the one the GUI thread is
// on at that moment. Nothing is pinned beyond that: the GUI thread keeps all its processors, and
// the helper all but one. A process allowed one processor only (or a machine with one) runs its
// helpers as usual.

#include <thread>

namespace platform::processors {

// The processor the calling thread is on at this moment; -1 when the system does not say.
int current();

// Lets `thread` run on every processor the process's main thread may use but `busy`. When `busy`
// is -1, not one of them or the only one, on all of them: a helper that ran beside an earlier
// asker is not held to the processors left to it then. A thread already queued on `busy` moves.
void keepOff(std::thread::native_handle_type thread, int busy);
// The same for the calling thread.
void keepSelfOff(int busy);

}  // namespace platform::processors
