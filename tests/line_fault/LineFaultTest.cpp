// A local line that goes away under the running program: the panel's end of
// the pseudo-terminal closes, so the port sees the hang-up a pulled USB
// adapter gives, and a new line is put on COM1 as a replugged adapter.
#include "link/qt/PortWatch.h"
#include "platform/qt/StatusBar.h"
#include "support/PanelWindow.h"
#include "text/PortTexts.h"

#include <QTest>

using peers::PanelStandIn;

class LineFaultTest : public QObject, PanelWindow {
    Q_OBJECT

    QStringList boxes;

    bool Identified(const QString& idText) const { return form->StatusBar1->PanelText(0).contains(idText); }

    // The device node goes, as a pulled adapter's does, leaving COM1's link
    // leading nowhere, and the panel's end of the line closes. (The link is
    // not left on the pseudo-terminal, whose number is soon given to another
    // line, nor removed, which would make COM1 the PC's first serial port.)
    void PullOut()
    {
        peers::UnlinkComPort(1, panel->SlavePath());
        QVERIFY(peers::LinkComPort(1, dir->file("ttyUSB0")));
        panel.reset();
    }
    // A panel on a new line under the same COM port.
    void PlugIn(const std::string& idText)
    {
        panel = std::make_unique<PanelStandIn>(PanelStandIn::Unpaced);
        panel->SetIdText(idText);
        QVERIFY(peers::LinkComPort(1, panel->SlavePath()));
    }

private slots:
    void init()
    {
        Start();
        boxes.clear();
        platform::SetMessageBoxHook([this](const platform::MessageBoxCall& call) {
            boxes << call.text;
            return platform::MsgResult::Ok;
        });
        QVERIFY(form->LocalPort.IsOpen());
    }
    void cleanup() { Stop(); }

    void aLostLineIsReportedOnceAndTheCheckResumesWhenTheDeviceIsBack_data()
    {
        QTest::addColumn<bool>("renumbered");
        QTest::newRow("the same port") << false;
        QTest::newRow("the port given another number meanwhile") << true;
    }
    void aLostLineIsReportedOnceAndTheCheckResumesWhenTheDeviceIsBack()
    {
        QFETCH(bool, renumbered);
        QVERIFY(RunEvents([this] { return Identified(QString::fromStdString(panel->IdText())); }, 20 * Tick));

        PullOut();
        QVERIFY(RunEvents([this] { return !form->LocalPort.IsOpen(); }, 20 * Tick));
        QCOMPARE(boxes, QStringList{QString::fromUtf8(txt::portTexts().LineLost).arg(1)});
        // while the device stays away, every attempt fails quietly
        RunEvents([] { return false; }, 3 * TPortWatch::RetryInterval);
        QVERIFY(!form->LocalPort.IsOpen());
        QCOMPARE(boxes.size(), 1);
        QVERIFY(form->Timer1->isActive());

        if (renumbered)
            form->LocalPort.PortNumber = 2; // as a connection dialog leaves it
        PlugIn("VELOR plugged in again");
        const bool back = RunEvents([this] { return Identified("VELOR plugged in again"); },
                                    2 * TPortWatch::RetryInterval + 20 * Tick);
        QCOMPARE(back, !renumbered);
        QCOMPARE(form->LocalPort.IsOpen(), !renumbered);
        QCOMPARE(boxes.size(), 1);
    }
};

QTEST_MAIN(LineFaultTest)
#include "LineFaultTest.moc"
