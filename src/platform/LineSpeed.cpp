// termios2 and its request codes come from the kernel's own header, which
// clashes with <termios.h>: this file uses no other terminal header.
#include "platform/LineSpeed.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace {

// The standard rate codes a driver may know where it takes no arbitrary rate.
tcflag_t RateCode(std::uint32_t bps)
{
    static const struct {
        std::uint32_t bps;
        tcflag_t code;
    } codes[] = {
        {110, B110},     {300, B300},     {600, B600},       {1200, B1200},     {2400, B2400},
        {4800, B4800},   {9600, B9600},   {19200, B19200},   {38400, B38400},   {57600, B57600},
        {115200, B115200}, {230400, B230400},
    };
    for (const auto& c : codes)
        if (c.bps == bps)
            return c.code;
    return BOTHER;
}

bool Near(std::uint32_t got, std::uint32_t wanted)
{
    const std::uint64_t diff = got > wanted ? got - wanted : wanted - got;
    return diff * 50 <= wanted;
}

} // namespace

namespace platform {

bool SetLineSpeed(int fd, std::uint32_t bitsPerSecond)
{
    termios2 t{};
    if (bitsPerSecond == 0 || ioctl(fd, TCGETS2, &t) != 0)
        return false;
    // input at the output's speed: the input speed field left empty
    t.c_cflag &= ~(CBAUD | (CBAUD << IBSHIFT));
    t.c_cflag |= RateCode(bitsPerSecond);
    t.c_ispeed = t.c_ospeed = bitsPerSecond;
    if (ioctl(fd, TCSETS2, &t) != 0)
        return false;
    return Near(LineSpeed(fd), bitsPerSecond);
}

std::uint32_t LineSpeed(int fd)
{
    termios2 t{};
    return ioctl(fd, TCGETS2, &t) == 0 ? t.c_ospeed : 0;
}

} // namespace platform
