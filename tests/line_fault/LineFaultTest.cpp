// A local line that goes away under the running program: the panel's end of
// the pseudo-terminal closes, so the port sees the hang-up a pulled USB
// adapter gives, and a new line is put on COM1 as a replugged adapter. The
// PC's own first serial port, where COM1 leads when its link is missing, has
// a panel of its own behind it, which the lost port must never take for its
// panel.
#include "link/qt/PortWatch.h"
#include "platform/ComPorts.h"
#include "platform/qt/StatusBar.h"
#include "support/PanelWindow.h"
#include "support/QtTestMain.h"
#include "text/PortTexts.h"

#include <QScopedValueRollback>
#include <QTest>

#include <unistd.h>

using peers::PanelStandIn;

class LineFaultTest : public QObject, PanelWindow {
    Q_OBJECT

    // How long a test waits for what soon follows a step: a port that sees
    // its line go or come back, a panel identified, on however busy a machine.
    static constexpr int Patience = 300 * Tick;

    QStringList boxes;
    std::unique_ptr<PanelStandIn> pcPanel; // on the PC's own COM1

    bool Identified(const QString& idText) const { return form->StatusBar1->PanelText(0).contains(idText); }
    QString LineLostBox() const { return QString::fromUtf8(txt::portTexts().LineLost).arg(1); }

    // The device node goes, as a pulled adapter's does, and the panel's end
    // of the line closes. COM1's link is left leading nowhere, or it goes too,
    // as a udev rule or the stand-in takes it away; it is never left on the
    // pseudo-terminal, whose number is soon given to another line.
    void PullOut(bool linkGoes = false)
    {
        peers::UnlinkComPort(1, panel->SlavePath());
        if (!linkGoes)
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
    // The device comes back for a moment and goes again, as a keypad that
    // hangs up over and over.
    bool BackForAMoment()
    {
        PlugIn("VELOR back for a moment");
        if (!RunEvents([this] { return form->LocalPort.IsOpen(); }, Patience))
            return false;
        PullOut();
        return RunEvents([this] { return !form->LocalPort.IsOpen(); }, Patience);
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
        pcPanel = std::make_unique<PanelStandIn>(PanelStandIn::Unpaced);
        QCOMPARE(symlink(pcPanel->SlavePath().c_str(), dir->file("ttyS0").c_str()), 0);
        platform::SetSerialPortStem(dir->file("ttyS"));
        QVERIFY(RunEvents([this] { return Identified(QString::fromStdString(panel->IdText())); }, Patience));
    }
    void cleanup()
    {
        Stop();
        platform::SetSerialPortStem({});
        pcPanel.reset();
    }

    void aLostLineIsReportedOnceAndOnlyItsDeviceIsReopenedWhenBack_data()
    {
        QTest::addColumn<bool>("linkGoes");
        QTest::addColumn<bool>("renumbered");
        QTest::newRow("the link left leading nowhere") << false << false;
        QTest::newRow("the link taken away") << true << false;
        QTest::newRow("the port given another number meanwhile") << false << true;
    }
    void aLostLineIsReportedOnceAndOnlyItsDeviceIsReopenedWhenBack()
    {
        QFETCH(bool, linkGoes);
        QFETCH(bool, renumbered);

        PullOut(linkGoes);
        QVERIFY(RunEvents([this] { return !form->LocalPort.IsOpen(); }, Patience));
        QCOMPARE(boxes, QStringList{LineLostBox()});
        // while the device stays away, every attempt fails quietly and opens
        // nothing in its place
        QVERIFY(!RunEvents([this] { return form->LocalPort.IsOpen() || !pcPanel->Requests().empty(); },
                           3 * TPortWatch::RetryInterval));
        QCOMPARE(boxes.size(), 1);
        QVERIFY(form->Timer1->isActive());

        if (renumbered)
            form->LocalPort.PortNumber = 2; // as a connection dialog leaves it
        PlugIn("VELOR plugged in again");
        // a port given another number is never reopened: two retries show it
        const bool back = RunEvents([this] { return Identified("VELOR plugged in again"); },
                                    renumbered ? 2 * TPortWatch::RetryInterval + 20 * Tick
                                               : TPortWatch::RetryInterval + Patience);
        QCOMPARE(back, !renumbered);
        QCOMPARE(form->LocalPort.IsOpen(), !renumbered);
        QCOMPARE(boxes.size(), 1);
        QVERIFY(pcPanel->Requests().empty());
    }

    // The box of a loss stays up while the device comes back and goes again
    // twice; those losses add no box on top of it.
    void aLineLostAgainWhileItsBoxIsUpAddsNoBox()
    {
        int onScreen = 0;
        int most = 0;
        bool lostTwiceMore = false;
        platform::SetMessageBoxHook([&](const platform::MessageBoxCall& call) {
            boxes << call.text;
            const QScopedValueRollback up(onScreen, onScreen + 1);
            most = std::max(most, onScreen);
            if (onScreen == 1)
                lostTwiceMore = BackForAMoment() && BackForAMoment();
            return platform::MsgResult::Ok;
        });

        PullOut();
        QVERIFY(RunEvents([&] { return lostTwiceMore; }, Patience));
        QCOMPARE(most, 1);
        QCOMPARE(boxes, QStringList{LineLostBox()});

        PlugIn("VELOR plugged in again");
        QVERIFY(RunEvents([this] { return Identified("VELOR plugged in again"); },
                          TPortWatch::RetryInterval + Patience));
        QCOMPARE(boxes.size(), 1);
    }
};

VELOR_QTEST_MAIN(LineFaultTest)
#include "LineFaultTest.moc"
