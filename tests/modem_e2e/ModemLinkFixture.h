#pragma once

// A started main window whose modem port is a pseudo-terminal with our modem
// and panel behind it, showing the telephone line page's modem sub-page. The
// stand-in answers at once, yet every answer reaches the engine only when the
// port ends its chunk, 50 ms after the last byte, and a loaded machine can
// hold it up on its way for hundreds of milliseconds more. So the modem
// timers tick only twice as fast as the program's: the time-out that ends a
// process, 200 ticks without a reply, is 10 s, and no hold-up comes near it;
// a script step's 10 ticks (500 ms) that a hold-up outlasts costs a new run
// of the script, as a slow modem would, and a process is given the time for
// that.

#include "config/CfgImage.h"
#include "config/MemoryMap.h"
#include "link/qt/Comm32.h"
#include "peers/ModemStandIn.h"
#include "platform/qt/ExtPageControl.h"
#include "platform/qt/StatusBar.h"
#include "support/ScriptedBoxes.h"
#include "support/TempWinDir.h"
#include "text/ModemTexts.h"
#include "ui/FormDownload.h"
#include "ui/MainWindow.h"
#include "ui/ModemLink.h"
#include "ui/editor/ConfigEditor.h"
#include "ui/editor/pages/PhonePage.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// Tries of a check that only some deliveries of the line can decide.
constexpr int Tries = 5;

constexpr int Speedup = 2;
constexpr int TimeOutTick = 100 / Speedup; // ms
// A packet whose parts come apart by less than this is taken whole: the
// engine ends an answer after 8 ticks of TimeOut without a chunk.
constexpr std::chrono::milliseconds AnswerSilence{8 * TimeOutTick};

inline bool RunEvents(const std::function<bool()>& done, int ms)
{
    return peers::WaitUntil(done, std::chrono::milliseconds(ms),
                            [] { QCoreApplication::processEvents(QEventLoop::AllEvents, 5); });
}

inline Bytes Pattern(int size, int seed)
{
    Bytes b(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i)
        b[std::size_t(i)] = std::uint8_t(i * seed + (i >> 8) + 3);
    return b;
}

inline Bytes Image(int from, int to) { return Bytes(CfgImage + from, CfgImage + to); }

// A chunk the port handed to the engine, and when.
struct Delivery {
    std::chrono::steady_clock::time_point at;
    Bytes bytes;
};

inline bool Holds(const Bytes& chunk, const Bytes& part)
{
    return std::search(chunk.begin(), chunk.end(), part.begin(), part.end()) != chunk.end();
}
inline Bytes Text(const char* text) { return Bytes(text, text + std::strlen(text)); }

struct ModemLinkFixture {
    TempWinDir dir;
    std::unique_ptr<peers::ModemStandIn> modem;
    ScriptedBoxes boxes;
    std::unique_ptr<TForm1> form;
    PhonePage* phone = nullptr;
    std::vector<Delivery> deliveries;

    ModemLinkFixture()
    {
        modem = std::make_unique<peers::ModemStandIn>(0);
        peers::LinkComPort(2, modem->SlavePath());
        TempWinDir::write(dir.file("q_link.ini"), "[Communication]\nModem=2\nPhoneTab=1\n");
        form = std::make_unique<TForm1>();
        form->ModemTimer->setInterval(200 / Speedup);
        form->TimeOut->setInterval(TimeOutTick);
        auto deliver = form->ModemPort.OnReceiveData;
        form->ModemPort.OnReceiveData = [this, deliver](const std::uint8_t* data, std::uint16_t count,
                                                        const LineReads& reads) {
            deliveries.push_back({std::chrono::steady_clock::now(), Bytes(data, data + count)});
            deliver(data, count, reads);
        };
        phone = static_cast<PhonePage*>(form->TabSheet4->Page("Phone"));
        ShowModemPage();
    }
    ~ModemLinkFixture()
    {
        form.reset();
        modem.reset();
    }

    // No init commands, and of the dial script only the dial and the answer
    // command, which wait 1200 ticks each for their answers: a process takes
    // a fraction of the time. Only the hang-up at its end still waits 10 ticks
    // for an answer; one late for them costs another "ATH0" or the escape to
    // command mode, never the process.
    void ShortScript() { TempWinDir::write(dir.file("q_link.ini"), "[Active modem]\nCommands=-12\n"); }

    // The starters act only on the telephone line page's modem sub-page.
    void ShowModemPage()
    {
        form->ExtPageControl1->SetActivePage(form->TabSheet4);
        form->TabSheet4->ShowPage("Phone");
        phone->ExtPageControl4->SetActivePage(phone->LineModem);
    }

    ModemEngine& Engine() { return form->ModemLink->Engine; }
    template <class F> auto Peer(F f) { return modem->With(f); }

    bool Idle()
    {
        return Engine().Link.ModemState == 1000 && !form->ModemTimer->isActive() && !form->TimeOut->isActive();
    }

    // Presses a starter and waits until the modem is hung up and the engine
    // rests; the boxes the process raised. A process takes some 20 s at most,
    // more only for every new run of the script on a loaded machine.
    QList<platform::MessageBoxCall> Run(QPushButton* starter, int seconds = 180)
    {
        const auto before = boxes.shown.size();
        starter->click();
        RunEvents([this] { return Idle(); }, seconds * 1000);
        return boxes.shown.mid(before);
    }

    // The modem has hung up by "ATH0".
    bool ModemDown()
    {
        return Peer([](peers::ModemPeer& p) { return p.LastCommand() == "ATH0" && !p.Connected; });
    }

    // The process ended with the modem hung up, the engine idle and its
    // buttons back.
    bool HungUp()
    {
        return ModemDown() && Idle() && phone->BitBtn1->isEnabled() && phone->BitBtn2->isEnabled()
            && phone->BitBtn15->isEnabled() && form->ModemLink->FormDownload == nullptr
            && form->StatusBar1->PanelText(1) == QString::fromUtf8(txt::modemTexts().ModemReset);
    }
};

Q_DECLARE_METATYPE(peers::ModemMisbehaviour)

// The columns of a table of misbehaviours: the kind, the command of the
// request it spoils (-1: the modem's own), the starter (1 read, 2 write, 15
// clock) and whether the process still succeeds.
inline void MisbehaviourColumns()
{
    QTest::addColumn<peers::ModemMisbehaviour>("kind");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("starter");
    QTest::addColumn<bool>("succeeds");
}

// Runs a process with the stand-in misbehaving once as told: the process
// completes or ends with its failure message, the modem is hung up at the
// end, and the program ticks on.
inline void RunMisbehaving(ModemLinkFixture& f, peers::ModemMisbehaviour kind, int command, int starter,
                           bool succeeds)
{
    f.ShortScript();
    f.Peer([&](peers::ModemPeer& p) {
        // a panel whose access code is the image's
        p.Memory = Pattern(2048, 5);
        std::copy_n(CfgImage + mm::RemoteAccessCode, 8, p.Memory.begin() + mm::RemoteAccessCode);
        peers::ModemRequestMatch when;
        if (command >= 0)
            when = [command](const peers::ModemRequest& r) { return r.command == command; };
        p.Misbehave(kind, 1, when);
    });
    QPushButton* button = starter == 1 ? f.phone->BitBtn1 : starter == 2 ? f.phone->BitBtn2 : f.phone->BitBtn15;
    const auto shown = f.Run(button);
    const auto& t = txt::modemTexts();
    const char* failure = starter == 1 ? t.ReadFailed : starter == 2 ? t.WriteFailed : t.ClockFailed;
    const bool failed = !shown.isEmpty() && shown.back().text == QString::fromUtf8(failure);
    QCOMPARE(failed, !succeeds);
    const auto peer = f.Peer([](peers::ModemPeer& p) { return p; });
    if (succeeds) {
        if (starter == 1)
            QCOMPARE(Image(0, 2048), peer.Memory);
        QCOMPARE(peer.StoreCount, starter == 2 ? 1 : 0);
        QCOMPARE(peer.ClockSetCount > 0, starter == 15);
    } else {
        QCOMPARE(peer.StoreCount, 0);
    }
    QVERIFY(f.HungUp());
    QVERIFY(f.form->Timer1->isActive());
}

// The same for the row of a table of misbehaviours.
inline void RunMisbehaving()
{
    QFETCH(peers::ModemMisbehaviour, kind);
    QFETCH(int, command);
    QFETCH(int, starter);
    QFETCH(bool, succeeds);
    ModemLinkFixture f;
    RunMisbehaving(f, kind, command, starter, succeeds);
}
