// The whole local link: the main window with its real port object and engine
// on a pseudo-terminal, our panel stand-in at the other end. The stand-in
// answers at once and the engine ticks every 100 ms, so a reply is there by
// the next tick as on a real line, and a full pass takes half a minute.
#include "peers/PanelStandIn.h"
#include "platform/qt/ExtPageControl.h"
#include "platform/qt/StatusBar.h"
#include "support/PanelWindow.h"
#include "text/LinkTexts.h"
#include "ui/HardwareTestTab.h"
#include "ui/ObjectTab.h"
#include "ui/editor/ConfigEditor.h"

#include <QDateTime>
#include <QPlainTextEdit>
#include <QtTest>

#include <optional>

using peers::Misbehaviour;
using peers::PanelStandIn;

class PanelLinkTest : public QObject, PanelWindow {
    Q_OBJECT

private slots:
    void init()
    {
        Start();
        QVERIFY(form->LocalPort.IsOpen());
    }
    void cleanup() { Stop(); }

    void everyProcessCompletesWithTheRightBytes_data()
    {
        QTest::addColumn<bool>("faults");
        QTest::newRow("well-behaved") << false;
        QTest::newRow("misbehaving in every way") << true;
    }
    void everyProcessCompletesWithTheRightBytes()
    {
        QFETCH(bool, faults);
        ConfigEditor* page = form->TabSheet4;
        // The processes run on under "Objekt", whose page refresh leaves the
        // image as the link left it; an editor page would fill its fields
        // from it and store back what they can show.
        form->ExtPageControl1->SetActivePage(form->TabSheet14);
        QCOMPARE(form->Link.LinkMode, 3);
        // Each way of misbehaving once, on requests that follow each other;
        // every one of them is asked again.
        std::vector<peers::RequestMatch> hit;
        auto misbehave = [&](std::uint8_t code, int first, int step) {
            if (!faults)
                return;
            int address = first;
            for (Misbehaviour m : {Misbehaviour::Silent, Misbehaviour::BadChecksum, Misbehaviour::SplitReply,
                                   Misbehaviour::WrongCode, Misbehaviour::Noise}) {
                hit.push_back(At(code, address));
                panel->Misbehave(m, 1, hit.back());
                address += step;
            }
        };
        auto allAskedAgain = [&] {
            const bool again = std::all_of(hit.begin(), hit.end(), [&](const auto& m) { return Sent(m) >= 2; });
            hit.clear();
            panel->ClearRequests();
            return again;
        };

        // read
        Bytes memory = Pattern(PanelStandIn::MemorySize, 7);
        memory[mm::InstallCode] = 0x71;
        memory[mm::InstallCode + 1] = 0x39;
        memory[mm::MasterCode] = 0x12;
        memory[mm::MasterCode + 1] = 0x34;
        panel->SetMemory(0, memory);
        const Bytes imageTail = Image(mm::GprsAreaEnd, mm::ImageSize);
        misbehave(0x0A, 512, 16);
        QVERIFY(Run(page->SpeedButton2, 151));
        QCOMPARE(Image(0, mm::GprsAreaEnd), Slice(memory, 0, mm::GprsAreaEnd));
        QCOMPARE(Image(mm::GprsAreaEnd, mm::ImageSize), imageTail);
        QVERIFY(allAskedAgain());

        // write, with new INSTALL and MASTER codes
        const Bytes edited = Pattern(mm::GprsAreaEnd, 11);
        std::copy(edited.begin(), edited.end(), CfgImage);
        CfgImage[mm::InstallCode] = 0x43;
        CfgImage[mm::InstallCode + 1] = 0x21;
        CfgImage[mm::MasterCode] = 0x56;
        CfgImage[mm::MasterCode + 1] = 0x78;
        misbehave(0x0B, 512, 16);
        misbehave(0x09, 1265, 1);
        misbehave(0x0B, 2064, 16);
        QVERIFY(Run(page->SpeedButton3, 135));
        QCOMPARE(panel->Memory(), AfterWrite(memory));
        QCOMPARE(panel->InstallCode(), std::uint16_t(0x4321));
        QVERIFY(allAskedAgain());

        // clock
        misbehave(0x0D, -1, 0);
        QVERIFY(Run(page->SpeedButton1, 12));
        const auto c = panel->Clock();
        const QDateTime set(QDate(2000 + c[0], c[1] + 1, c[2] + 1), QTime(c[3], c[4], c[5]));
        QVERIFY(std::abs(set.secsTo(QDateTime::currentDateTime())) < 10);
        QVERIFY(Sent(At(0x0D)) >= (faults ? 6 : 1));
        hit.clear();
        panel->ClearRequests();

        // journal, under the MASTER code just written
        const Bytes journal = Pattern(2048 - 1264, 5);
        panel->SetMemory(1264, journal);
        const Bytes beforeJournal = Image(0, mm::ImageSize);
        misbehave(0x0A, 1600, 16);
        QVERIFY(Run(page->SpeedButton4, 60));
        QCOMPARE(Image(1278, 2048), Slice(journal, 1278 - 1264, 2048 - 1264));
        QCOMPARE(Image(0, 1278), Slice(beforeJournal, 0, 1278));
        QCOMPARE(Image(2048, mm::ImageSize), Slice(beforeJournal, 2048, mm::ImageSize));
        QVERIFY(allAskedAgain());

        // and the connection check goes on
        QVERIFY(RunEvents([this] { return Sent(At(0x51)) >= 2; }, 20 * Tick));
        QVERIFY(form->Timer1->isActive());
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
                          20 * Tick));

        QVERIFY(form->Timer1->isActive());
        QVERIFY(form->Link.LinkState == 101 || form->Link.LinkState == 102);
        QCOMPARE(form->Link.LinkAddress, 800);
        QVERIFY(RunEvents([this] {
            return form->StatusBar1->PanelText(0) == QString::fromUtf8(txt::linkTexts().ReadError);
        }, 4 * Tick));
    }
};

QTEST_MAIN(PanelLinkTest)
#include "PanelLinkTest.moc"
