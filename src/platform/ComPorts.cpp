/*
 * Finds the device behind a COM number, preferring a dosdevices link under the Windows directory,
 * else the serial stem numbered from zero. Opening takes an exclusive non-blocking flock.
 */
#include "platform/ComPorts.h"

#include "platform/WindowsDir.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr const char* PcSerialPortStem = "/dev/ttyS";
std::string SerialPortStem = PcSerialPortStem;

} // namespace

std::string ComDevicePath(int port)
{
    const std::string link = WindowsDirectory() + "/dosdevices/com" + std::to_string(port);
    struct stat st {};
    // lstat looks at the link itself, so a dangling link is still returned rather than the
    // fallback.
    if (lstat(link.c_str(), &st) == 0)
        return link;
    // COM1 maps to stem + "0".
    return SerialPortStem + std::to_string(port - 1);
}

void SetSerialPortStem(const std::string& stem) { SerialPortStem = stem.empty() ? PcSerialPortStem : stem; }

int OpenLockedDevice(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // flock is advisory: only openers that also lock are kept out.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

bool ProbeComPort(int port)
{
    const int fd = OpenLockedDevice(ComDevicePath(port));
    if (fd < 0)
        return false;
    close(fd);
    return true;
}

} // namespace platform
