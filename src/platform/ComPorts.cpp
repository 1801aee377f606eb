#include "platform/ComPorts.h"

#include "platform/WindowsDir.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::string ComDevicePath(int port)
{
    const std::string link = WindowsDirectory() + "/dosdevices/com" + std::to_string(port);
    struct stat st {};
    if (lstat(link.c_str(), &st) == 0)
        return link;
    return "/dev/ttyS" + std::to_string(port - 1);
}

bool ProbeComPort(int port)
{
    const int fd = open(ComDevicePath(port).c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool free = flock(fd, LOCK_EX | LOCK_NB) == 0;
    close(fd);
    return free;
}

} // namespace platform
