#pragma once

#include <unistd.h>

// Ends the test process (SIGALRM) when a step blocks for longer than it ever
// may, so that a hang fails at once instead of waiting for the time-out.
class HangGuard {
public:
    explicit HangGuard(unsigned seconds = 20) { alarm(seconds); }
    ~HangGuard() { alarm(0); }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
};
