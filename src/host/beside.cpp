#include "beside.h"

#include "platform/processors.h"

namespace host {

std::thread startBeside(std::function<void()> job)
{
    const int here = platform::processors::current();
    std::thread thread(std::move(job));
    // A thread the kernel already queued here moves; one that cannot be moved runs here, as it
    // would have anyway.
    platform::processors::keepOff(thread.native_handle(), here);
    return thread;
}

}  // namespace host
