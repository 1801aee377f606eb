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

    // False when another process holds the mutex already or the lock file
    // could not be made.
    bool Acquired() const { return fd_ >= 0; }
    // Why the lock file could not be made or locked (an errno value); 0 when
    // the mutex is ours or another process holds it.
    int Error() const { return error_; }
    const std::string& Path() const { return path_; }

    static std::string LockPath(const std::string& name);

private:
    std::string path_;
    int fd_ = -1;
    int error_ = 0;
};

} // namespace platform
