// How close the local link gets to what the protocol and the line allow:
// each family of processes through the real port object and engine at 4800
// bps, against its stand-in pacing its replies like the line. Run by hand;
// it takes about two and a half minutes.
#include "LinkBench.h"

#include "config/CfgImage.h"
#include "config/LinkSpeeds.h"
#include "platform/qt/Ticks.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

bool LinkStandIn(int comPort, const peers::LocalStandIn& device)
{
    if (peers::LinkComPort(comPort, device.SlavePath()))
        return true;
    std::fprintf(stderr, "cannot link COM%d to a stand-in\n", comPort);
    return false;
}

BenchLink::BenchLink(int comPort, int linkMode)
{
    port.PortNumber = comPort;
    port.BaudRate = LineSpeed;
    port.OnReceiveData = [this](const std::uint8_t* data, std::uint16_t count, const LineReads& reads) {
        window.bytesOnWire += count;
        engine.Comm321ReceiveData(data, count, reads);
    };
    port.OnWritten = [this](std::uint64_t block, LineTime at) { engine.Comm321Written(block, at); };
    port.OpenPort();
    state.LinkMode = linkMode;
}

BenchLink::~BenchLink() { port.ClosePort(); }

int Timer1Interval() { return LocalSpeeds[LocalSpeedItem(LineSpeed)].timer1Interval; }

BenchResult RunProcess(BenchLink& link, int firstState, const std::function<bool(int linkState)>& over)
{
    QTimer timer1;
    timer1.setTimerType(Qt::PreciseTimer);
    timer1.setInterval(Timer1Interval());
    int ticks = 0;
    QEventLoop loop;
    // ticked as the program ticks its engine
    platform::ConnectTicks(&timer1, &loop, [&] {
        link.engine.Timer1Timer();
        ++ticks;
        if (over(link.state.LinkState))
            loop.quit();
    });
    link.window.bytesOnWire = 0;
    link.state.LinkState = firstState;
    QElapsedTimer clock;
    clock.start();
    timer1.start();
    loop.exec();
    return {ticks, clock.elapsed() / 1000.0, link.window.bytesOnWire};
}

void PrintFigures(const char* what, const BenchResult& r, int minimumTicks)
{
    const double wire = r.bytes * BitsPerByte / LineSpeed;
    std::printf("%-14s ticks %4d (minimum %4d)   wall %6.2f s (ticks alone %6.2f s, bytes on the wire %6.2f s, %ld bytes)\n",
                what, r.ticks, minimumTicks, r.seconds, minimumTicks * Timer1Interval() / 1000.0, wire, r.bytes);
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir windows;
    qputenv("VELOR_WINDIR", windows.path().toUtf8());

    InitInstallCode[0] = 0x71;
    InitInstallCode[1] = 0x39;
    std::printf("local link at %d bps, Timer1 every %d ms\n", LineSpeed, Timer1Interval());
    PanelFigures(1);
    KeypadFigures(2);
    StatusTestFigures(3);
    ModemFigures(4);
    return 0;
}
