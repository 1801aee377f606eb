// The status tab against the panel stand-in over a pseudo-terminal: what the
// stand-in's bytes say, read back from the widgets, and the polling going on
// through every fault of the line.
#include "PanelOnPty.h"

#include "platform/qt/ExtPageControl.h"
#include "platform/qt/Shape.h"
#include "support/QtTestMain.h"
#include "text/StatusTexts.h"
#include "ui/HardwareTestTab.h"
#include "ui/StatusTab.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <map>

using peers::Misbehaviour;
using peers::Request;
using Bytes = std::vector<std::uint8_t>;

namespace {

const QColor Green(0, 128, 0), Red(255, 0, 0), Yellow(255, 255, 0), Aqua(0, 255, 255), White(255, 255, 255);

QString S(const char* text) { return QString::fromUtf8(text); }

} // namespace

class StatusLinkTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PanelOnPty> rig;

    // The engine's states while it polls: 800 starts a cycle, 801..804 wait
    // for the reply to the partitions, zones, troubles and outputs poll.
    static constexpr int AskedPartitions = 801, AskedOutputs = 804;
    int ticks = 0;
    int errorTicks = 0; // ticks that left the error text shown
    int lastState = 0;
    int cycleAskedAt = -1;        // the tick that asked the partitions of the polls taken in a row since
    std::vector<int> cyclesAsked; // the same for every whole cycle taken in

    QColor Colour(const QString& shape) { return rig->find<TShape>(shape)->BrushColor(); }
    QString Label(const QString& name) { return rig->find<QLabel>(name)->text(); }

    // Runs after every tick of the engine. A reply taken in and painted moves
    // the engine on to the next poll in the same tick; one missing or spoilt,
    // which a loaded machine may make late for its tick, starts the cycle again.
    void Ticked()
    {
        ++ticks;
        if (rig->Status() == S(txt::statusTexts().LinkError))
            ++errorTicks;
        const int state = rig->form->Link.LinkState;
        const bool taken = lastState >= AskedPartitions && lastState <= AskedOutputs
                           && state == (lastState == AskedOutputs ? AskedPartitions : lastState + 1);
        if (state == AskedPartitions) {
            if (taken && cycleAskedAt >= 0)
                cyclesAsked.push_back(cycleAskedAt);
            cycleAskedAt = ticks;
        } else if (!taken) {
            cycleAskedAt = -1;
        }
        lastState = state;
    }

    // Waits until the program has taken in and painted `cycles` whole cycles
    // of the four polls, all asked from now on; on a busy machine that may
    // take many tries. The engine's last tick may have asked before it was
    // counted, so the count starts a tick later.
    bool Cycles(int cycles)
    {
        const int from = ticks + 1;
        const auto asked = [&] {
            return std::count_if(cyclesAsked.begin(), cyclesAsked.end(), [from](int t) { return t > from; });
        };
        return PanelOnPty::RunEvents([&] { return asked() >= cycles; }, cycles * 600);
    }

private slots:
    void init()
    {
        rig = std::make_unique<PanelOnPty>();
        QVERIFY(rig->form->LocalPort.IsOpen());
        ticks = errorTicks = lastState = 0;
        cycleAskedAt = -1;
        cyclesAsked.clear();
        // after the engine's own tick, which is a queued call too
        connect(rig->form->Timer1, &QTimer::timeout, this, &StatusLinkTest::Ticked, Qt::QueuedConnection);
        rig->form->ExtPageControl1->SetActivePage(rig->form->TabSheet15);
    }
    void cleanup() { rig.reset(); }

    void theStatusTabShowsWhatThePanelSays()
    {
        peers::PanelStandIn& panel = rig->panel;
        panel.SetStatusReply(0x0E, {1, 0x02, 2, 0xA0, 0, 0, 2, 0x20, 1, 0, 3, 0, 2, 0x80, 1, 0});
        panel.SetStatusReply(0x13, {0x21, 0xCC, 0x30, 0x13, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x02});
        Bytes flags(16, 0);
        flags[1] = 0x40; // battery
        flags[2] = 0x20; // voice number 3
        flags[8] = 0x04; // output 6
        panel.SetStatusReply(0x12, flags);
        panel.SetStatusReply(0x17, {0x81});
        QVERIFY(Cycles(1));

        const auto& t = txt::statusTexts();
        const QStringList labels{
            "1 - " + S(t.Disarmed) + S(t.Duress), "2 - " + S(t.Armed) + S(t.ExitTime) + S(t.EntryTime), "3 - ",
            "4 - " + S(t.Armed) + S(t.ExitTime),  "5 - " + S(t.Disarmed),                              "6 - ",
            "7 - " + S(t.Armed) + S(t.EntryTime), "8 - " + S(t.Disarmed)};
        const QList<QColor> partitions{Green, Red, White, Red, Green, White, Red, Green};
        for (int p = 0; p < 8; ++p) {
            QCOMPARE(Label(QString("State_LabelPart%1").arg(p + 1)), labels[p]);
            QCOMPARE(Colour(QString("State_Part%1").arg(p + 1)), partitions[p]);
        }
        const QList<QColor> zones{Red, Green, Yellow, Yellow, Aqua, Yellow, Green, Aqua};
        for (int z = 0; z < 8; ++z)
            QCOMPARE(Colour(QString("State_Zone%1").arg(z + 1)), zones[z]);
        QCOMPARE(Colour("State_Zone23"), Yellow);
        QCOMPARE(Colour("State_Zone24"), Red);
        QStringList checked;
        for (QCheckBox* box : rig->find<QWidget>("State_TroubleGroupBox")->findChildren<QCheckBox*>())
            if (box->isChecked())
                checked << box->objectName();
        checked.sort();
        QCOMPARE(checked, (QStringList{"CheckBox_StateAKU", "CheckBox_StateOut6", "CheckBox_StateTLF3"}));
        for (int k = 1; k <= 8; ++k)
            QCOMPARE(Colour(QString("State_Out%1").arg(k)), k == 1 || k == 8 ? Red : Green);
        QCOMPARE(rig->Status(), S(t.OnLine));

        // short replies: partition 1 only, the first two flag bytes only, no outputs
        panel.SetStatusReply(0x0E, {2, 0x00, 1});
        panel.SetStatusReply(0x12, {0x00, 0x00});
        panel.SetStatusReply(0x17, {});
        QVERIFY(Cycles(1));
        QCOMPARE(Label("State_LabelPart1"), "1 - " + S(t.Armed));
        QCOMPARE(Colour("State_Part1"), Red);
        QCOMPARE(Label("State_LabelPart2"), labels[1]);
        QVERIFY(!rig->find<QCheckBox>("CheckBox_StateAKU")->isChecked());
        QVERIFY(rig->find<QCheckBox>("CheckBox_StateTLF3")->isChecked());
        QVERIFY(rig->find<QCheckBox>("CheckBox_StateOut6")->isChecked());
        QCOMPARE(Colour("State_Out1"), Red);
    }

    // Each way the stand-in can spoil a reply, spread over the four polls,
    // and then a hang-up: the cycle starts again each time and never stops.
    // A split reply comes three times: a busy machine may join its parts,
    // which the engine then rightly takes in, or make a spoilt reply late,
    // when the engine has given up on it whatever it says.
    void theStatusViewKeepsPollingThroughEveryFault()
    {
        QVERIFY(Cycles(1));
        const QString error = S(txt::statusTexts().LinkError);
        const struct {
            Misbehaviour kind;
            std::uint8_t poll;
        } faults[] = {{Misbehaviour::Silent, 0x0E},     {Misbehaviour::BadChecksum, 0x13},
                      {Misbehaviour::SplitReply, 0x12}, {Misbehaviour::WrongCode, 0x17},
                      {Misbehaviour::Noise, 0x13},      {Misbehaviour::Late, 0x12},
                      {Misbehaviour::Lost, 0x0E},       {Misbehaviour::SplitReply, 0x13},
                      {Misbehaviour::SplitReply, 0x17}};
        std::map<Misbehaviour, int> decided;
        std::size_t spoilt = 0; // where in the stand-in's log
        for (const auto& f : faults) {
            const char* name = peers::MisbehaviourName(f.kind);
            const int errorsBefore = errorTicks;
            rig->panel.Misbehave(f.kind, 1, [poll = f.poll](const Request& r) { return r.code == poll; });
            // the poll spoilt after the one before, all the stand-in said to
            // it, and the request the engine sent after it
            std::vector<Request> log;
            const std::size_t before = spoilt;
            QVERIFY2(PanelOnPty::RunEvents([&] {
                log = rig->panel.Requests();
                const auto r = std::find_if(log.begin() + std::ptrdiff_t(before), log.end(),
                                            [](const Request& q) { return q.fault; });
                spoilt = std::size_t(r - log.begin());
                return spoilt + 1 < log.size() && rig->got.Delivered() >= r->answerTo;
            }, 200), name);
            int& decisive = decided[f.kind];
            if (rig->got.Decides(log[spoilt], log)) {
                ++decisive;
                QVERIFY2(log[spoilt + 1].code == 0x0E, name);
                QVERIFY2(errorTicks > errorsBefore, name);
            }
            ++spoilt;
            QVERIFY2(PanelOnPty::RunEvents([&] { return rig->Status() == S(txt::statusTexts().OnLine); }, 200),
                     name);
        }

        rig->panel.Misbehave(Misbehaviour::HangUp, 1);
        QVERIFY(PanelOnPty::RunEvents([this] { return rig->panel.HungUp(); }, 200));
        HardwareTestTab* log = rig->form->TabSheet1;
        log->ClearLog();
        QVERIFY(PanelOnPty::RunEvents([&] { return log->LogLines().count("TxD = ^8E^00") >= 3; }, 200));
        QVERIFY(rig->form->Timer1->isActive());
        QCOMPARE(rig->Status(), error);
        QCOMPARE(rig->form->Link.LinkMode, 6);

        for (const auto& [kind, n] : decided)
            if (n == 0)
                VELOR_QSKIP(qPrintable(QString("the machine was too busy to bring the engine any poll's reply spoilt "
                                               "the way ")
                                       + peers::MisbehaviourName(kind)
                                       + " in time: whether the cycle starts again after one is undecided"));
    }
};

VELOR_QTEST_MAIN(StatusLinkTest)
#include "StatusLinkTest.moc"
