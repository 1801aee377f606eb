// The whole local link: the main window with its real port object and engine
// on a pseudo-terminal, our panel stand-in at the other end. The stand-in
// answers at once and the engine ticks every 100 ms, so a reply is there by
// the next tick as on a real line, and the longest process, a read, takes
// a quarter of a minute.
#include "peers/PanelStandIn.h"
#include "platform/qt/ExtPageControl.h"
#include "platform/qt/StatusBar.h"
#include "support/PanelWindow.h"
#include "support/QtTestMain.h"
#include "text/LinkTexts.h"
#include "ui/HardwareTestTab.h"
#include "ui/ObjectTab.h"
#include "ui/editor/ConfigEditor.h"

#include <QDateTime>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <map>
#include <optional>

using peers::Misbehaviour;
using peers::PanelStandIn;

namespace {

// Each process runs against a panel that answers well, and against one that
// misbehaves in every way on requests that follow each other: every one of
// those whose spoilt answer reached the engine in time is asked again.
void Faults()
{
    QTest::addColumn<bool>("faults");
    QTest::newRow("well-behaved") << false;
    QTest::newRow("misbehaving in every way") << true;
}

} // namespace

class PanelLinkTest : public QObject, PanelWindow {
    Q_OBJECT

    // The processes run on under "Objekt", whose page refresh leaves the
    // image as the link left it; an editor page would fill its fields from it
    // and store back what they can show.
    void OnObjectTab()
    {
        form->ExtPageControl1->SetActivePage(form->TabSheet14);
        QCOMPARE(form->Link.LinkMode, 3);
    }

    // The panel's memory before a process: a pattern under the INSTALL code
    // 7139 and the MASTER code 1234.
    static Bytes PanelMemory()
    {
        Bytes memory = Pattern(PanelStandIn::MemorySize, 7);
        memory[mm::InstallCode] = 0x71;
        memory[mm::InstallCode + 1] = 0x39;
        memory[mm::MasterCode] = 0x12;
        memory[mm::MasterCode + 1] = 0x34;
        return memory;
    }

    // With faults, each way of misbehaving once and a split reply twice more
    // (a busy machine may join the parts of one), on the requests from
    // `first` on by `step`.
    std::map<Misbehaviour, int> told; // requests told to misbehave, by way
    void Misbehave(bool faults, std::uint8_t code, int first, int step)
    {
        if (!faults)
            return;
        int address = first;
        for (Misbehaviour m : {Misbehaviour::Silent, Misbehaviour::BadChecksum, Misbehaviour::SplitReply,
                               Misbehaviour::WrongCode, Misbehaviour::Noise, Misbehaviour::SplitReply,
                               Misbehaviour::SplitReply}) {
            panel->Misbehave(m, 1, At(code, address));
            address += step;
            ++told[m];
        }
    }

    // What the requests that misbehaved show, once all the panel said to
    // them has reached the engine: what went wrong (nothing, when each way
    // of misbehaving was tried as often as told and every request whose
    // answer decides anything was asked again), and the ways of misbehaving
    // that decided nothing: none of their requests' answers reached the
    // engine spoilt and in time, or the process never tried them because the
    // engine rightly took a spoilt reply that reached it whole (the clock is
    // set then).
    struct Judged {
        QStringList wrong, undecided;
    };
    Judged Judge()
    {
        const auto log = panel->Requests();
        Judged j;
        if (!got.Await(log))
            j.wrong << "replies that never reached the engine";
        std::map<Misbehaviour, int> tried, decided;
        bool tookAWholeOne = false;
        for (auto r = log.begin(); r != log.end(); ++r) {
            if (!r->fault)
                continue;
            ++tried[*r->fault];
            const bool askedAgain = std::any_of(r + 1, log.end(), At(r->code, r->address));
            if (!got.Decides(*r, log)) {
                tookAWholeOne = tookAWholeOne || !askedAgain;
                continue;
            }
            ++decided[*r->fault];
            if (!askedAgain)
                j.wrong << QString(peers::MisbehaviourName(*r->fault)) + " not asked again";
        }
        for (const auto& [m, times] : told) {
            const QString name = peers::MisbehaviourName(m);
            if (tried[m] < times && !tookAWholeOne)
                j.wrong << name + " never tried";
            else if (decided[m] == 0)
                j.undecided << name;
        }
        panel->ClearRequests();
        return j;
    }
    // Skips, after every other check, when a way of misbehaving decided nothing.
    void SkipWhenUndecided(const Judged& j)
    {
        if (!j.undecided.isEmpty())
            VELOR_QSKIP(qPrintable("the machine was too busy to bring the engine any reply spoilt the way "
                                   + j.undecided.join(" or ")
                                   + " in time: whether it asks again after one is undecided"));
    }

    // After a process the engine is back in its connection check.
    bool ConnectionCheckGoesOn()
    {
        return RunEvents([this] { return Sent(At(0x51)) >= 2; }, 200 * Tick) && form->Timer1->isActive();
    }

private slots:
    void init()
    {
        Start();
        QVERIFY(form->LocalPort.IsOpen());
        QCOMPARE(panel->BytesSent(), std::size_t(0)); // the deliveries are watched from the line's first byte
    }
    void cleanup()
    {
        told.clear();
        Stop();
    }

    void readFillsTheImageWithThePanelsMemory_data() { Faults(); }
    void readFillsTheImageWithThePanelsMemory()
    {
        QFETCH(bool, faults);
        OnObjectTab();
        const Bytes memory = PanelMemory();
        panel->SetMemory(0, memory);
        const Bytes imageTail = Image(mm::GprsAreaEnd, mm::ImageSize);
        Misbehave(faults, 0x0A, 512, 16);
        QVERIFY(Run(form->TabSheet4->SpeedButton2, 155));
        QCOMPARE(Image(0, mm::GprsAreaEnd), Slice(memory, 0, mm::GprsAreaEnd));
        QCOMPARE(Image(mm::GprsAreaEnd, mm::ImageSize), imageTail);
        const Judged j = Judge();
        QVERIFY2(j.wrong.isEmpty(), qPrintable(j.wrong.join("; ")));
        QVERIFY(ConnectionCheckGoesOn());
        SkipWhenUndecided(j);
    }

    void writeSendsTheImageWithNewCodes_data() { Faults(); }
    void writeSendsTheImageWithNewCodes()
    {
        QFETCH(bool, faults);
        OnObjectTab();
        const Bytes memory = PanelMemory();
        panel->SetMemory(0, memory);
        const Bytes edited = Pattern(mm::GprsAreaEnd, 11);
        std::copy(edited.begin(), edited.end(), CfgImage);
        CfgImage[mm::InstallCode] = 0x43;
        CfgImage[mm::InstallCode + 1] = 0x21;
        CfgImage[mm::MasterCode] = 0x56;
        CfgImage[mm::MasterCode + 1] = 0x78;
        Misbehave(faults, 0x0B, 512, 16);
        Misbehave(faults, 0x09, 1265, 1);
        Misbehave(faults, 0x0B, 2064, 16);
        QVERIFY(Run(form->TabSheet4->SpeedButton3, 145));
        QCOMPARE(panel->Memory(), AfterWrite(memory));
        QCOMPARE(panel->InstallCode(), std::uint16_t(0x4321));
        const Judged j = Judge();
        QVERIFY2(j.wrong.isEmpty(), qPrintable(j.wrong.join("; ")));
        QVERIFY(ConnectionCheckGoesOn());
        SkipWhenUndecided(j);
    }

    void clockSetsThePanelsClockToNow_data() { Faults(); }
    void clockSetsThePanelsClockToNow()
    {
        QFETCH(bool, faults);
        OnObjectTab();
        Misbehave(faults, 0x0D, -1, 0);
        QVERIFY(Run(form->TabSheet4->SpeedButton1, 20));
        const auto c = panel->Clock();
        const QDateTime set(QDate(2000 + c[0], c[1] + 1, c[2] + 1), QTime(c[3], c[4], c[5]));
        QVERIFY(std::abs(set.secsTo(QDateTime::currentDateTime())) < 10);
        const Judged j = Judge();
        QVERIFY2(j.wrong.isEmpty(), qPrintable(j.wrong.join("; ")));
        QVERIFY(ConnectionCheckGoesOn());
        SkipWhenUndecided(j);
    }

    // The journal is read under the configuration's MASTER code (here one
    // that a write has just set) and fills the image's journal ring alone.
    void journalFillsTheRingAlone_data() { Faults(); }
    void journalFillsTheRingAlone()
    {
        QFETCH(bool, faults);
        OnObjectTab();
        panel->SetMemory(0, PanelMemory());
        panel->SetMasterCode(0x5678);
        CfgImage[mm::MasterCode] = 0x56;
        CfgImage[mm::MasterCode + 1] = 0x78;
        const Bytes journal = Pattern(2048 - 1264, 5);
        panel->SetMemory(1264, journal);
        const Bytes beforeJournal = Image(0, mm::ImageSize);
        Misbehave(faults, 0x0A, 1600, 16);
        QVERIFY(Run(form->TabSheet4->SpeedButton4, 65));
        QCOMPARE(Image(1278, 2048), Slice(journal, 1278 - 1264, 2048 - 1264));
        QCOMPARE(Image(0, 1278), Slice(beforeJournal, 0, 1278));
        QCOMPARE(Image(2048, mm::ImageSize), Slice(beforeJournal, 2048, mm::ImageSize));
        const Judged j = Judge();
        QVERIFY2(j.wrong.isEmpty(), qPrintable(j.wrong.join("; ")));
        QVERIFY(ConnectionCheckGoesOn());
        SkipWhenUndecided(j);
    }

    // A ring with a damaged record: the Journal page, refilled as the read
    // ends, lists it and raises its error box from within the engine's tick.
    // Under the box the link ticks on with its connection check, as it does
    // under any other box.
    void theLinkTicksOnUnderTheBoxThatEndsAJournalRead()
    {
        panel->SetMemory(0, PanelMemory());
        panel->SetMasterCode(0x5678);
        CfgImage[mm::MasterCode] = 0x56;
        CfgImage[mm::MasterCode + 1] = 0x78;
        // oldest record 0, three records, the second at hour 24
        panel->SetMemory(mm::JournalStartIndex, {0, 3, 0x00, 0x00, 0x00, 0x00, 0x10, 0xE0, 0x00, 0x00, 0xCF, 0xDF,
                                                 0xB4, 0x2B});
        form->TabSheet4->ShowPage("Journal");
        QStringList shown;
        std::optional<std::size_t> requestsUnderBox;
        platform::SetMessageBoxHook([&](const platform::MessageBoxCall& call) {
            shown << call.text;
            if (call.icon == platform::MsgIcon::Error) {
                const std::size_t before = panel->Requests().size();
                RunEvents([&] { return panel->Requests().size() >= before + 2; }, 200 * Tick);
                requestsUnderBox = panel->Requests().size() - before;
            }
            return platform::MsgResult::Ok;
        });
        QVERIFY(Run(form->TabSheet4->SpeedButton4, 60));
        QCOMPARE(shown, QStringList({QString::fromUtf8(txt::linkTexts().JournalReminder),
                                     "Invalid argument to date encode."}));
        QVERIFY(requestsUnderBox);
        QVERIFY2(*requestsUnderBox >= 2, "the link stood still under the box");
        QCOMPARE(form->TabSheet4->findChild<QPlainTextEdit*>("MemoJournal")->toPlainText().count('\n'), 4);
    }

    // The panel's end goes away in the middle of a read: the program keeps
    // ticking and asking for the block it was at, with the read's error text.
    void aLineThatGoesAwayLeavesTheReadRepeatingItsRequest()
    {
        panel->Misbehave(Misbehaviour::HangUp, 1, At(0x0A, 800));
        form->TabSheet4->SpeedButton2->click();
        QVERIFY(RunEvents([this] { return panel->HungUp(); }, 200 * Tick));
        const QString request800 = "TxD = ^8A^04^03^20^71^39";
        QVERIFY(RunEvents([&] { return form->TabSheet1->LogLines().count(request800) >= 4; },
                          200 * Tick));

        QVERIFY(form->Timer1->isActive());
        QVERIFY(form->Link.LinkState == 101 || form->Link.LinkState == 102);
        QCOMPARE(form->Link.LinkAddress, 800);
        QVERIFY(RunEvents([this] {
            return form->StatusBar1->PanelText(0) == QString::fromUtf8(txt::linkTexts().ReadError);
        }, 200 * Tick));
    }
};

VELOR_QTEST_MAIN(PanelLinkTest)
#include "PanelLinkTest.moc"
