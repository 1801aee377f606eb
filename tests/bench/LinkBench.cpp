// How close the local link gets to what the protocol and the line allow: a
// configuration read and write at 4800 bps through the real port object and
// engine, against the panel stand-in pacing its replies like the line.
// Run by hand; it takes about a minute.
#include "config/CfgImage.h"
#include "config/LinkSpeeds.h"
#include "link/LocalEngine.h"
#include "link/qt/Comm32.h"
#include "peers/PanelStandIn.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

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
    void SendLocal(const std::uint8_t* data, int count) override
    {
        bytesOnWire += count;
        port.SendBytes(data, std::uint16_t(count));
    }
    LocalTime Now() const override { return {2026, 1, 1, 0, 0, 0}; }
    void PaintStatus(const StatusPaint&) override {}
    bool TestBoxChecked(std::size_t) const override { return true; }
    void ShowTestResult(std::size_t, const std::string&) override {}
    void EndTestRun() override {}
    void Beep() override {}
};

struct Result {
    int ticks;
    double seconds;
    long bytes;
};

// Runs one process from its first state until the engine is back in the
// connection check, on Timer1's own interval.
Result RunProcess(LocalLinkState& state, LocalEngine& engine, BenchWindow& window, int firstState)
{
    QTimer timer1;
    timer1.setTimerType(Qt::PreciseTimer);
    timer1.setInterval(LocalSpeeds[LocalSpeedItem(LineSpeed)].timer1Interval);
    int ticks = 0;
    QEventLoop loop;
    QObject::connect(&timer1, &QTimer::timeout, [&] {
        engine.Timer1Timer();
        ++ticks;
        if (state.LinkState <= 2)
            loop.quit();
    });
    window.bytesOnWire = 0;
    state.LinkState = firstState;
    QElapsedTimer clock;
    clock.start();
    timer1.start();
    loop.exec();
    return {ticks, clock.elapsed() / 1000.0, window.bytesOnWire};
}

void Print(const char* what, const Result& r, int minimumTicks, int interval)
{
    const double wire = r.bytes * BitsPerByte / LineSpeed;
    std::printf("%-6s ticks %4d (minimum %4d)   wall %6.2f s (ticks alone %6.2f s, bytes on the wire %6.2f s, %ld bytes)\n",
                what, r.ticks, minimumTicks, r.seconds, minimumTicks * interval / 1000.0, wire, r.bytes);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir windows;
    qputenv("VELOR_WINDIR", windows.path().toUtf8());

    peers::PanelStandIn panel(LineSpeed);
    if (!peers::LinkComPort(1, panel.SlavePath())) {
        std::fprintf(stderr, "cannot link COM1 to the stand-in\n");
        return 1;
    }
    TComm32 port;
    port.PortNumber = 1;
    port.BaudRate = LineSpeed;
    LocalLinkState state;
    BenchWindow window(port);
    LocalEngine engine(state, window);
    port.OnReceiveData = [&](const std::uint8_t* data, std::uint16_t count) {
        window.bytesOnWire += count;
        engine.Comm321ReceiveData(data, count);
    };
    port.OpenPort();

    InitInstallCode[0] = 0x71;
    InitInstallCode[1] = 0x39;
    const int interval = LocalSpeeds[LocalSpeedItem(LineSpeed)].timer1Interval;
    std::printf("local link at %d bps, Timer1 every %d ms\n", LineSpeed, interval);

    // Read: 140 blocks, each asked in one tick and accepted in the next,
    // which asks for the following one.
    Print("read", RunProcess(state, engine, window, 100), 140 + 1, interval);
    // Write: 75 blocks, a tick to turn to single bytes, 14 bytes, a tick to
    // turn to the GPRS area, 12 blocks, a tick to end.
    Print("write", RunProcess(state, engine, window, 200), 75 + 1 + 14 + 1 + 12 + 1 + 1, interval);
    port.ClosePort();
    return 0;
}
