#pragma once

#include <chrono>
#include <fstream>
#include <string>

#include <sys/types.h>

// How long a thread of this process has waited so far, ready to run, for a
// core: the time a loaded machine held it up, as the scheduler counts it (the
// second figure of its schedstat). Zero where the system keeps no count.
inline std::chrono::nanoseconds RunQueueWait(pid_t thread)
{
    std::ifstream schedstat("/proc/self/task/" + std::to_string(thread) + "/schedstat");
    long long running = 0, waiting = 0;
    if (thread != 0 && schedstat >> running >> waiting)
        return std::chrono::nanoseconds(waiting);
    return std::chrono::nanoseconds(0);
}
