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
    void SendLocal(const std::uint8_t* data, int count) override
    {
        if (count < 3 || !FindTemplate(data[0] & 0x7F) || data[1] + 3 != count
            || data[count - 1] != FrameChecksum(data, count - 1))
            __builtin_trap();
    }
    LocalTime Now() const override { return {2026, 3, 5, 14, 7, 9}; }
    void PaintStatus(const StatusPaint&) override {}
    bool TestBoxChecked(std::size_t) const override { return true; }
    void ShowTestResult(std::size_t, const std::string&) override {}
    void EndTestRun() override {}
    void Beep() override {}
    int lines = 0;
};
