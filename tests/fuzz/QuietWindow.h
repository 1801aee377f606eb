#pragma once

#include "link/LinkFrame.h"
#include "link/LocalEngine.h"

// The engine's window for the fuzzers: it shows nothing, and traps on any
// request that is not a whole frame of a known code.
struct QuietWindow : LocalLinkWindow {
    void ShowLinkStatus(const std::string&) override {}
    void RefreshPages() override {}
    void ResetLinkSelector() override {}
    void ResetKeypadSelector() override {}
    int LogLineCount() const override { return lines; }
    void ClearLog() override { lines = 0; }
    void AddLogLine(const std::string&) override { ++lines; }
    // Every request goes on the line at once, as numbered.
    std::uint64_t SendLocal(const std::uint8_t* data, int count) override
    {
        if (count < 3 || !FindTemplate(data[0] & 0x7F) || data[1] + 3 != count
            || data[count - 1] != FrameChecksum(data, count - 1))
            __builtin_trap();
        return ++blocks;
    }
    LocalTime Now() const override { return {2026, 3, 5, 14, 7, 9}; }
    void PaintStatus(const StatusPaint&) override {}
    bool TestBoxChecked(std::size_t) const override { return true; }
    void ShowTestResult(std::size_t, const std::string&) override {}
    void EndTestRun() override {}
    void Beep() override {}
    // The port's report of putting the request of a tick on the line.
    void Written(LocalEngine& engine)
    {
        if (reported != blocks)
            engine.Comm321Written(reported = blocks, LineClock::now());
    }
    int lines = 0;
    std::uint64_t blocks = 0, reported = 0;
};
