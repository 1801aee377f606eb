#pragma once

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

#include <dirent.h>
#include <sys/types.h>

// What the system counts of this process's threads: how long one waited for a
// core, which one has a name, how much one has read.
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

// The id of this process's thread with the given name (the port's reader is
// comm-read); 0 when there is none.
inline pid_t ThreadNamed(const std::string& name)
{
    DIR* tasks = opendir("/proc/self/task");
    pid_t found = 0;
    while (dirent* task = tasks ? readdir(tasks) : nullptr) {
        std::string comm;
        std::getline(std::ifstream(std::string("/proc/self/task/") + task->d_name + "/comm"), comm);
        if (comm == name)
            found = pid_t(std::atol(task->d_name));
    }
    if (tasks)
        closedir(tasks);
    return found;
}

// How many bytes a thread of this process has taken with its reads so far
// (the port's reader reads nothing but its line); 0 where the system keeps
// no count.
inline std::size_t BytesRead(pid_t thread)
{
    std::ifstream io("/proc/self/task/" + std::to_string(thread) + "/io");
    std::string key;
    std::size_t count = 0;
    while (thread != 0 && io >> key >> count)
        if (key == "rchar:")
            return count;
    return 0;
}
