// A panel that answers some requests late, after the engine has asked again
// and moved on: the main window with its real port on a pseudo-terminal, our
// panel stand-in at the other end. No byte that a read stores or a write sends
// may come from another block.
#include "platform/qt/ExtPageControl.h"
#include "support/PanelWindow.h"
#include "support/QtTestMain.h"
#include "ui/ObjectTab.h"
#include "ui/editor/ConfigEditor.h"

#include <QTest>

using peers::Misbehaviour;
using peers::PanelStandIn;

// Three ticks and a half: the reply comes after the engine has asked again,
// been answered and sent the next block's request. However busy the machine,
// the stand-in holds a late reply until it has answered a later request, so
// the engine has always asked again before it comes.
constexpr auto LateBy = std::chrono::milliseconds(350);

class LatePanelTest : public QObject, PanelWindow {
    Q_OBJECT

private slots:
    void init()
    {
        Start();
        QVERIFY(form->LocalPort.IsOpen());
        panel->SetLateDelay(LateBy);
        // under "Objekt" the page refresh leaves the image as the link left it
        form->ExtPageControl1->SetActivePage(form->TabSheet14);
    }
    void cleanup() { Stop(); }

    void readStoresEveryBlockFromItsOwnReply()
    {
        Bytes memory = Pattern(PanelStandIn::MemorySize, 7);
        memory[mm::InstallCode] = 0x71;
        memory[mm::InstallCode + 1] = 0x39;
        panel->SetMemory(0, memory);
        const Bytes imageTail = Image(mm::GprsAreaEnd, mm::ImageSize);
        for (int address : {160, 1024, 2048})
            panel->Misbehave(Misbehaviour::Late, 1, At(0x0A, address));

        QVERIFY(Run(form->TabSheet4->SpeedButton2, 160));
        QCOMPARE(Image(0, mm::GprsAreaEnd), Slice(memory, 0, mm::GprsAreaEnd));
        QCOMPARE(Image(mm::GprsAreaEnd, mm::ImageSize), imageTail);
        for (int address : {160, 1024, 2048})
            QVERIFY(Sent(At(0x0A, address)) >= 2);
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
