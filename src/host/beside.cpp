#include "beside.h"

#include <pthread.h>
#include <sched.h>

namespace host {

std::thread startBeside(std::function<void()> job)
{
    std::thread thread(std::move(job));
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    const int here = sched_getcpu();
    if (here >= 0 && sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_ISSET(here, &allowed)
        && CPU_COUNT(&allowed) > 1) {
        CPU_CLR(here, &allowed);
        // A thread the kernel already queued here moves; one that cannot be moved runs here,
        // as it would have anyway.
        pthread_setaffinity_np(thread.native_handle(), sizeof allowed, &allowed);
    }
    return thread;
}

}  // namespace host
