// A panel that answers some requests late, after the engine has asked again
// and moved on: the main window with its real port on a pseudo-terminal, our
// panel stand-in at the other end. No byte that a read stores or a write sends
// may come from another block.
#include "platform/qt/ExtPageControl.h"
#include "support/PanelWindow.h"
#include "support/RunQueue.h"
#include "support/QtTestMain.h"
#include "ui/ObjectTab.h"
#include "ui/editor/ConfigEditor.h"

#include <QTest>

#include <thread>

using namespace std::chrono_literals;
using peers::Misbehaviour;
using peers::PanelStandIn;

// Three ticks and a half: the reply comes after the engine has asked again,
// been answered and sent the next block's request. However busy the machine,
// the stand-in holds a late reply until it has answered a later request, so
// the engine has always asked again before it comes.
constexpr auto LateBy = std::chrono::milliseconds(350);

class LatePanelTest : public QObject, PanelWindow {
    Q_OBJECT

    // The requests the port's writer began to put on the line while it was
    // not behind the engine: their address and when.
    struct Written {
        int address;
        LineTime at;
    };
    std::vector<Written> written;

    // When the first request for an address went on the line, if known.
    std::optional<LineTime> FirstWritten(int address) const
    {
        for (const Written& w : written)
            if (w.address == address)
                return w.at;
        return std::nullopt;
    }

    // The panel's memory with the install code the engine reads under.
    Bytes SetPanelMemory()
    {
        Bytes memory = Pattern(PanelStandIn::MemorySize, 7);
        memory[mm::InstallCode] = 0x71;
        memory[mm::InstallCode + 1] = 0x39;
        panel->SetMemory(0, memory);
        return memory;
    }

    // The first request that matches in the panel's log, with where its
    // answer lies among the bytes the panel put on the line.
    std::optional<peers::Request> FirstLogged(const peers::RequestMatch& match) const
    {
        for (const peers::Request& r : panel->Requests())
            if (match(r))
                return r;
        return std::nullopt;
    }

private slots:
    void init()
    {
        Start();
        QVERIFY(form->LocalPort.IsOpen());
        panel->SetLateDelay(LateBy);
        // under "Objekt" the page refresh leaves the image as the link left it
        form->ExtPageControl1->SetActivePage(form->TabSheet14);
        written.clear();
        const auto report = form->LocalPort.OnWritten;
        form->LocalPort.OnWritten = [this, report](std::uint64_t block, LineTime at) {
            // the request last sent, unless the writer is a block behind
            if (block == form->LocalPort.LastQueued())
                written.push_back({form->Engine.frames().WordAt(2), at});
            report(block, at);
        };
    }
    void cleanup() { Stop(); }

    void readStoresEveryBlockFromItsOwnReply()
    {
        const Bytes memory = SetPanelMemory();
        const Bytes imageTail = Image(mm::GprsAreaEnd, mm::ImageSize);
        for (int address : {160, 1024, 2048})
            panel->Misbehave(Misbehaviour::Late, 1, At(0x0A, address));

        QVERIFY(Run(form->TabSheet4->SpeedButton2, 160));
        QCOMPARE(Image(0, mm::GprsAreaEnd), Slice(memory, 0, mm::GprsAreaEnd));
        QCOMPARE(Image(mm::GprsAreaEnd, mm::ImageSize), imageTail);
        for (int address : {160, 1024, 2048})
            QVERIFY(Sent(At(0x0A, address)) >= 2);
    }

    void aCopyOnTheLineBeforeTheNextRequestIsNeverItsAnswer_data()
    {
        QTest::addColumn<bool>("echoes");
        QTest::newRow("a panel that echoes the address") << true;
        QTest::newRow("a panel that puts zeros there") << false;
    }

    // The panel sends its reply to block 512 twice, the copy 145 ms after the
    // request, and the first request for 528 is lost. Once the reply has
    // reached the engine, the GUI thread is held until the port has taken
    // the copy's first byte off the line, and the tick that asks 528 runs
    // then: the copy, on the line before 528 was asked, reaches the engine
    // after. It must not pass for 528's answer: 528 is asked again.
    void aCopyOnTheLineBeforeTheNextRequestIsNeverItsAnswer()
    {
        QFETCH(bool, echoes);
        const Bytes memory = SetPanelMemory();
        if (!echoes)
            panel->Misbehave(Misbehaviour::NoEcho, -1);
        panel->Misbehave(Misbehaviour::Twice, 1, At(0x0A, 512));
        panel->Misbehave(Misbehaviour::Lost, 1, At(0x0A, 528));

        bool asked528 = false;
        const auto deliver = form->LocalPort.OnReceiveData;
        form->LocalPort.OnReceiveData = [&](const std::uint8_t* data, std::uint16_t count, const LineReads& reads) {
            const std::size_t from = got.Delivered();
            deliver(data, count, reads);
            const auto copy = FirstLogged(At(0x0A, 512));
            if (copy && !asked528 && from < copy->replyTo && got.Delivered() >= copy->replyTo) {
                const pid_t reader = ThreadNamed("comm-read");
                peers::WaitUntil([&] { return BytesRead(reader) > copy->replyTo; }, 20s,
                                 [] { std::this_thread::sleep_for(1ms); });
                form->Timer1Timer();
                asked528 = form->Engine.frames().WordAt(2) == 528;
            }
        };

        QVERIFY(Run(form->TabSheet4->SpeedButton2, 160));
        QCOMPARE(Image(0, mm::GprsAreaEnd), Slice(memory, 0, mm::GprsAreaEnd));
        QVERIFY(Sent(At(0x0A, 528)) >= 2);
        const auto copy = FirstLogged(At(0x0A, 512));
        const std::optional<LineTime> copyBegan = copy ? got.TakenAt(copy->replyTo) : std::nullopt;
        const std::optional<LineTime> written528 = FirstWritten(528);
        if (!copyBegan || !asked528 || !written528 || *copyBegan >= *written528)
            VELOR_QSKIP("the machine was too busy to let the tick ask 528 while the copy was on the line and not "
                        "yet handed over: whether that copy passes for 528's answer stays undecided");
    }

    void lateRepliesToBlockZeroAreNeverStoredAtTheNext_data()
    {
        QTest::addColumn<int>("late");
        QTest::newRow("350 ms late") << 350;
        QTest::newRow("400 ms late") << 400;
    }

    // The first two requests for block 0 are answered late, each after a
    // later request, and the first request for 16 is lost: a late reply to 0,
    // whose echo proves nothing, must not be stored at 16.
    void lateRepliesToBlockZeroAreNeverStoredAtTheNext()
    {
        QFETCH(int, late);
        const Bytes memory = SetPanelMemory();
        panel->SetLateDelay(std::chrono::milliseconds(late));
        panel->Misbehave(Misbehaviour::Late, 2, At(0x0A, 0));
        panel->Misbehave(Misbehaviour::Lost, 1, At(0x0A, 16));

        QVERIFY(Run(form->TabSheet4->SpeedButton2, 160));
        QCOMPARE(Image(0, mm::GprsAreaEnd), Slice(memory, 0, mm::GprsAreaEnd));
        QVERIFY(Sent(At(0x0A, 16)) >= 2);
    }

    void aCopyOfBlockZerosReplyIsNeverStoredElsewhere_data()
    {
        QTest::addColumn<int>("after");
        QTest::newRow("0.20 s after the reply") << 200;
        QTest::newRow("0.40 s after the reply") << 400;
    }

    // A panel that echoes the address sends its reply to block 0 twice, the
    // copy that long after the reply's end, when the engine has asked 16 or
    // later blocks; nothing else goes wrong. Block 0's bytes must not be
    // stored anywhere else.
    void aCopyOfBlockZerosReplyIsNeverStoredElsewhere()
    {
        QFETCH(int, after);
        const Bytes memory = SetPanelMemory();
        panel->SetCopyDelay(std::chrono::milliseconds(after));
        panel->Misbehave(Misbehaviour::Twice, 1, At(0x0A, 0));
        QVERIFY(Run(form->TabSheet4->SpeedButton2, 160));
        QCOMPARE(Image(0, mm::GprsAreaEnd), Slice(memory, 0, mm::GprsAreaEnd));
        // the copy follows the reply as meant among the panel's bytes
        const auto answer = FirstLogged(At(0x0A, 0));
        const std::optional<LineTime> copyBegan = answer ? got.TakenAt(answer->replyTo) : std::nullopt;
        const std::optional<LineTime> asked16 = FirstWritten(16);
        if (!copyBegan || !asked16 || *copyBegan < *asked16)
            VELOR_QSKIP("the machine was too busy to ask block 16 before the copy of block 0's reply came: whether "
                        "that copy passes for a later block's answer stays undecided");
    }

    void aPanelThatPutsAConstantWhereOthersEchoIsReadWhole_data()
    {
        QTest::addColumn<bool>("journal");
        QTest::addColumn<int>("constant");
        QTest::newRow("configuration, 0010") << false << 0x0010;
        QTest::newRow("journal, 04F0") << true << 0x04F0;
    }

    // Every read's reply carries the same two bytes where others echo the
    // address: 0010, the second block's address, or 04F0, the journal's
    // first. The read asks every block and ends with the panel's memory.
    void aPanelThatPutsAConstantWhereOthersEchoIsReadWhole()
    {
        QFETCH(bool, journal);
        QFETCH(int, constant);
        SetPanelMemory();
        panel->SetMasterCode(0x5678);
        CfgImage[mm::MasterCode] = 0x56;
        CfgImage[mm::MasterCode + 1] = 0x78;
        panel->Misbehave(Misbehaviour::NoEcho, -1, {}, std::uint16_t(constant));
        const int from = journal ? 1264 : 0, to = journal ? mm::JournalEnd : mm::GprsAreaEnd;

        QVERIFY(Run(journal ? form->TabSheet4->SpeedButton4 : form->TabSheet4->SpeedButton2, 160));
        for (int address = from; address < to; address += 16)
            QVERIFY(Sent(At(0x0A, address)) >= 1);
        const int kept = journal ? mm::JournalStartIndex : 0;
        QCOMPARE(Image(kept, to), Slice(panel->Memory(), kept, to));
    }

    // Each late acknowledgement comes while the request of the next block or
    // byte is lost on the way, so it could pass for that one's.
    void writeSendsEveryBlockUntilItsOwnAcknowledgement()
    {
        const Bytes before = panel->Memory();
        const Bytes edited = Pattern(mm::GprsAreaEnd, 11);
        std::copy(edited.begin(), edited.end(), CfgImage);
        CfgImage[mm::InstallCode] = 0x71;
        CfgImage[mm::InstallCode + 1] = 0x39;
        const struct {
            std::uint8_t code;
            int late, lost;
        } faults[] = {{0x0B, 512, 528}, {0x09, 1266, 1267}, {0x0B, 2064, 2080}};
        for (const auto& f : faults) {
            panel->Misbehave(Misbehaviour::Late, 1, At(f.code, f.late));
            panel->Misbehave(Misbehaviour::Lost, 1, At(f.code, f.lost));
        }

        QVERIFY(Run(form->TabSheet4->SpeedButton3, 140));
        QCOMPARE(panel->Memory(), AfterWrite(before));
        for (const auto& f : faults)
            QVERIFY(Sent(At(f.code, f.lost)) >= 2);
    }
};

VELOR_QTEST_MAIN(LatePanelTest)
#include "LatePanelTest.moc"
