#pragma once

#include <string>

namespace platform {

// A process-wide named mutex: an exclusive lock on a file named after the mutex
// in $XDG_RUNTIME_DIR (else /tmp, with the user id in the name). The lock is
// held until the object is destroyed or the process ends; a killed process
// loses it with its descriptors, so it never blocks a later start.
class NamedMutex {
public:
    explicit NamedMutex(const std::string& name);
    ~NamedMutex();
    NamedMutex(const NamedMutex&) = delete;
    NamedMutex& operator=(const NamedMutex&) = delete;

    // False when another process holds the mutex already.
    bool Acquired() const { return fd_ >= 0; }

    static std::string LockPath(const std::string& name);

private:
    int fd_ = -1;
};

} // namespace platform
