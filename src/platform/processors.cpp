#include "platform/processors.h"

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#include <unistd.h>
#endif

namespace platform::processors {

#if defined(__linux__)

int current()
{
    return sched_getcpu();
}

void keepOff(std::thread::native_handle_type thread, int busy)
{
    // The processors of the process's main thread, the GUI thread, which keeps all of them: a
    // helper's own mask may already lack one.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(getpid(), sizeof allowed, &allowed) != 0)
        return;
    if (busy >= 0 && busy < CPU_SETSIZE && CPU_ISSET(busy, &allowed) && CPU_COUNT(&allowed) > 1)
        CPU_CLR(busy, &allowed);
    pthread_setaffinity_np(thread, sizeof allowed, &allowed);
}

void keepSelfOff(int busy)
{
    keepOff(pthread_self(), busy);
}

#else

// Elsewhere the system places the threads.
int current()
{
    return -1;
}

void keepOff(std::thread::native_handle_type, int) {}

void keepSelfOff(int) {}

#endif

}  // namespace platform::processors
