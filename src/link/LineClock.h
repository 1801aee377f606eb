#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

// The clock on which the port notes when its reader took bytes off the line
// and when its writer began to put a request there. One steady clock serves
// the reader thread, the writer thread and the GUI thread alike, so the
// moments can be compared: what began on the line before a request went out
// is not its answer.
using LineClock = std::chrono::steady_clock;
using LineTime = LineClock::time_point;

// One read that took bytes of a received chunk off the line: the chunk's
// bytes from `from` on came with it, and it ran at `at`.
struct LineRead {
    std::size_t from;
    LineTime at;
};
// The reads of one chunk, in order; the first one's `from` is 0.
using LineReads = std::vector<LineRead>;

// When the read that took byte `at` of a chunk ran.
inline LineTime ReadAt(const LineReads& reads, std::size_t at)
{
    LineTime when{};
    for (const LineRead& r : reads) {
        if (r.from > at)
            break;
        when = r.at;
    }
    return when;
}
