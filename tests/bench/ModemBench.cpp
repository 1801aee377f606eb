// How close the modem link gets to what its engine and the telephone line
// allow: a read and a write through the real port object and engine, on the
// program's own timers, against our modem and panel pacing both ways like a
// 300 bps line; the fewest ticks come from the same process in
// simulated time with every answer there at once.
#include "LinkBench.h"

#include "config/CfgImage.h"
#include "link/ModemEngine.h"
#include "link/qt/Comm32.h"
#include "peers/ModemRig.h"
#include "peers/ModemStandIn.h"
#include "platform/Random.h"
#include "platform/qt/Ticks.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>

namespace {

// The engine's window for the benchmark: the program's two timers, the wait
// window as an event loop, and a count of the bytes that cross the telephone
// line both ways.
struct ModemBenchWindow : ModemLinkWindow {
    TComm32& port;
    ModemEngine* engine = nullptr;
    QObject ticks; // the program's timers tick on it as queued calls
    QTimer modemTimer, timeOut;
    QEventLoop* wait = nullptr;
    int tickCount = 0;
    long lineBytes = 0;

    explicit ModemBenchWindow(TComm32& p) : port(p)
    {
        for (auto [timer, interval] : {std::pair{&modemTimer, 200}, std::pair{&timeOut, 100}}) {
            timer->setTimerType(Qt::PreciseTimer);
            timer->setInterval(interval);
        }
        platform::ConnectTicks(&modemTimer, &ticks, [this] {
            ++tickCount;
            engine->ModemTimerTimer();
        });
        platform::ConnectTicks(&timeOut, &ticks, [this] { engine->TimeOutTimer(); });
    }

    // while the panel talks: from the hello to the end packets
    bool Connected() const
    {
        const int s = engine->Link.ModemState;
        return (s >= 10 && s < 23) || (s >= 40 && s < 1000);
    }

    void ShowModemStatus(const std::string&) override {}
    void SendModem(const std::uint8_t* data, int count) override
    {
        if (count >= 2 && data[0] == 'Z' && data[1] == 0xA5)
            lineBytes += count;
        port.SendBytes(data, std::uint16_t(count));
    }
    void StartTimer(ModemTimerId id) override { (id == ModemTimerId::ModemTimer ? modemTimer : timeOut).start(); }
    void StopTimer(ModemTimerId id) override { (id == ModemTimerId::ModemTimer ? modemTimer : timeOut).stop(); }
    void RefreshPages() override {}
    void EnableModemButtons(bool) override {}
    bool LineModemShown() const override { return true; }
    bool Confirm(const char*, const char*) override { return true; }
    void ShowWaitWindow() override
    {
        QEventLoop loop;
        wait = &loop;
        loop.exec();
        wait = nullptr;
    }
    void CloseWaitWindow() override
    {
        if (wait)
            wait->quit();
    }
    void ShowFailure(const char* text, const char*) override { std::printf("   failed: %s\n", text); }
    void ReportError(const std::string& message) override { std::printf("   %s\n", message.c_str()); }
    void Beep() override {}
    LocalTime Now() const override { return {2026, 1, 1, 0, 0, 0}; }
    std::uint32_t TickCount() const override { return 0; }
    int Random(int range) override { return platform::Random(range); }
};

BenchResult RunModemProcess(ModemProcessKind process, ModemBenchWindow& window, ModemEngine& engine)
{
    window.tickCount = 0;
    window.lineBytes = 0;
    QElapsedTimer clock;
    clock.start();
    engine.RunProcess(process);
    QEventLoop idle;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (engine.Link.ModemState == 1000 && !window.modemTimer.isActive())
            idle.quit();
    });
    poll.start(10);
    idle.exec();
    return {window.tickCount, clock.elapsed() / 1000.0, window.lineBytes};
}

// The same process with every answer there at once.
int FewestTicks(ModemProcessKind process)
{
    ModemRig rig;
    rig.chunkGap = 0;
    std::array<std::uint8_t, 8> code;
    std::copy_n(CfgImage + mm::RemoteAccessCode, 8, code.begin());
    rig.peer.SetAccessCode(code);
    rig.RunUntil([&] { return rig.Resting(); });
    const int before = rig.modemTicks;
    rig.Run(process);
    return rig.modemTicks - before;
}

void PrintModemFigures(const char* what, const BenchResult& r, int fewest)
{
    std::printf("%-14s ticks %4d (fewest %4d)   wall %6.1f s (ticks alone %6.1f s, bytes on the line %6.1f s, %ld bytes)\n",
                what, r.ticks, fewest, r.seconds, fewest * 0.2, r.bytes * BitsPerByte / peers::ModemPeer::LineRate,
                r.bytes);
}

} // namespace

void ModemFigures(int comPort)
{
    peers::ModemStandIn modem;
    if (!peers::LinkComPort(comPort, modem.SlavePath())) {
        std::fprintf(stderr, "cannot link COM%d to the modem stand-in\n", comPort);
        return;
    }
    // a panel whose memory, its access code too, is 0x5A throughout, and an
    // image that holds the same access code
    modem.With([](peers::ModemPeer& p) { p.Memory.assign(p.Memory.size(), 0x5A); });
    std::fill_n(CfgImage + mm::RemoteAccessCode, 8, 0x5A);
    TComm32 port;
    port.PortNumber = comPort;
    port.BaudRate = 115200;
    ModemBenchWindow window(port);
    ModemEngine engine(window);
    window.engine = &engine;
    port.OnReceiveData = [&](const std::uint8_t* data, std::uint16_t count, const LineReads&) {
        if (window.Connected())
            window.lineBytes += count;
        engine.Modem321ReceiveData(data, count);
    };
    port.OpenPort();
    engine.Start();

    std::printf("modem link: PC port at 115200 bps, telephone line at %d bps, ModemTimer every 200 ms\n",
                peers::ModemPeer::LineRate);
    PrintModemFigures("modem read", RunModemProcess(ModemProcessKind::Read, window, engine), FewestTicks(ModemProcessKind::Read));
    PrintModemFigures("modem write", RunModemProcess(ModemProcessKind::Write, window, engine), FewestTicks(ModemProcessKind::Write));
    port.ClosePort();
    peers::UnlinkComPort(comPort, modem.SlavePath());
}
