#pragma once

#include <chrono>

// The clock on which the port notes when it took the first byte of a received
// chunk and the engine when it handed a request to the port. One steady clock
// serves the reader thread and the GUI thread alike, so the two can be
// compared: a chunk that began before a request went out is not its answer.
using LineClock = std::chrono::steady_clock;
using LineTime = LineClock::time_point;
