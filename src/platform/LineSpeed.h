#pragma once

#include <cstdint>

namespace platform {

// Sets a serial line to a speed in bit/s: a standard rate through its own
// code, any other (14400, 56000) as an arbitrary rate, which Linux takes
// through termios2. True when the device reports the speed afterwards, or one
// within 2 % of it: a line divides a clock, and the two ends of a line
// together bear about 4 %.
bool SetLineSpeed(int fd, std::uint32_t bitsPerSecond);

// The line's output speed in bit/s as the device reports it; 0 when it
// reports none.
std::uint32_t LineSpeed(int fd);

} // namespace platform
