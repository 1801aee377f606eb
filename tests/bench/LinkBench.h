#pragma once

// What the link benchmark's figures share: the real port object and engine
// on a COM port that a stand-in answers, run on Timer1's own interval at
// 4800 bps, and one line of figures per process.
#include "link/LocalEngine.h"
#include "link/qt/Comm32.h"
#include "peers/LocalStandIn.h"

#include <functional>
#include <string>

constexpr int LineSpeed = 4800;
constexpr double BitsPerByte = 10; // start, 8 data bits, stop

// The engine's window for the benchmark: it sends on the port and counts the
// bytes on the wire both ways.
struct BenchWindow : LocalLinkWindow {
    TComm32& port;
    long bytesOnWire = 0;
    explicit BenchWindow(TComm32& p) : port(p) {}

    void ShowLinkStatus(const std::string&) override {}
    void RefreshPages() override {}
    void ResetLinkSelector() override {}
    void ResetKeypadSelector() override {}
    int LogLineCount() const override { return 0; }
    void ClearLog() override {}
    void AddLogLine(const std::string&) override {}
    std::uint64_t SendLocal(const std::uint8_t* data, int count) override
    {
        bytesOnWire += count;
        return port.SendBytes(data, std::uint16_t(count)) ? port.LastQueued() : 0;
    }
    LocalTime Now() const override { return {2026, 1, 1, 0, 0, 0}; }
    void PaintStatus(const StatusPaint&) override {}
    bool TestBoxChecked(std::size_t) const override { return true; }
    void ShowTestResult(std::size_t, const std::string&) override {}
    void EndTestRun() override {}
    void Beep() override {}
};

// Links COM `comPort` to a stand-in's line; false, and said so, when it cannot.
bool LinkStandIn(int comPort, const peers::LocalStandIn& device);

// The port, engine and window of one benchmark, on COM `comPort` in the
// given mode, the port open at the benchmark's speed.
struct BenchLink {
    TComm32 port;
    LocalLinkState state;
    BenchWindow window{port};
    LocalEngine engine{state, window};

    BenchLink(int comPort, int linkMode);
    ~BenchLink();
};

struct BenchResult {
    int ticks;
    double seconds;
    long bytes;
};

// Runs one process from its first state until `over` says the engine is back
// in its idle process, on Timer1's own interval.
BenchResult RunProcess(BenchLink& link, int firstState, const std::function<bool(int linkState)>& over);

// Timer1's interval at the benchmark's speed.
int Timer1Interval();

void PrintFigures(const char* what, const BenchResult& r, int minimumTicks);

// The figures of each family of processes; each links its own stand-in as
// the COM port it is given.
void PanelFigures(int comPort);
void KeypadFigures(int comPort);
void StatusTestFigures(int comPort);
// The modem link's read and write, against the modem stand-in whose
// telephone line carries both ways at 300 bps (about two minutes).
void ModemFigures(int comPort);
