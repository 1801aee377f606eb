#include "platform/NamedMutex.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

std::string NamedMutex::LockPath(const std::string& name)
{
    if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run)
        return std::string(run) + "/" + name + ".lock";
    return "/tmp/" + name + "-" + std::to_string(getuid()) + ".lock";
}

NamedMutex::NamedMutex(const std::string& name)
    : path_(LockPath(name))
{
    // O_NOFOLLOW: in a shared /tmp nobody may point our lock at another file
    const int fd = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error_ = errno;
        return;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // only a lock held by another process means another copy runs
        if (errno != EWOULDBLOCK)
            error_ = errno;
        close(fd);
        return;
    }
    fd_ = fd;
}

NamedMutex::~NamedMutex()
{
    if (fd_ >= 0)
        close(fd_);
}

} // namespace platform
