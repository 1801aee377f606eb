// A whole hardware-test run against the panel stand-in over a
// pseudo-terminal, from the page's buttons to its result labels.
#include "PanelOnPty.h"

#include "support/QtTestMain.h"
#include "ui/HardwareTestTab.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

class HardwareTestLinkTest : public QObject {
    Q_OBJECT

private slots:
    // All fourteen tests, one of which the panel fails and one of which
    // first answers a poll with another test's number.
    void aFullRunEndsWithEveryResult()
    {
        PanelOnPty rig;
        QVERIFY(rig.form->LocalPort.IsOpen());
        rig.panel.SetFailingTest(11);       // battery
        rig.panel.SetWrongTestNumber(3, 1); // EEPROM, once
        rig.form->Test1->trigger();
        rig.find<QPushButton>("Button6")->click();
        QPushButton* button = rig.find<QPushButton>("Button7");
        button->click();
        QCOMPARE(button->text(), QString("Stop TEST"));
        // about a hundred ticks, but on a busy machine a reply late for its
        // tick repeats its test, as many times as it comes late
        QVERIFY(PanelOnPty::RunEvents([&] { return button->text() != "Stop TEST"; }, 4000));
        QCOMPARE(button->text(), QString("Run TEST"));
        QCOMPARE(rig.Status(), QString("Finish ALL test's"));
        QCOMPARE(rig.form->Link.LinkStep, 0);
        QVERIFY(PanelOnPty::RunEvents([&] { return rig.Status() == "Init test"; }, 200)); // idle again

        const char* const labels[] = {"l_RAM", "l_ROM", "l_EEPROM", "l_BUS", "l_DelJou", "l_ZONE", "l_OUT",
                                      "l_SocketA", "l_SocketB", "l_UART", "l_BATTERY", "l_POWER", "l_KPD",
                                      "l_DefaultCfg"};
        for (const char* label : labels)
            QCOMPARE(rig.find<QLabel>(label)->text(), QString(label == QString("l_BATTERY") ? "ERROR" : "OK"));
        // the EEPROM test again after the wrong number; on a busy machine a
        // reply late for its tick repeats a test too
        QVERIFY(rig.Sent(0x55) >= 2);
        for (std::uint8_t command = 0x53; command <= 0x60; ++command)
            QVERIFY(rig.Sent(command) >= 1);
        // the idle polls and their replies, no test running, in the log
        const auto logged = [&] {
            const QStringList log = rig.form->TabSheet1->LogLines();
            return log.contains("TxD = ^D1^00") && log.contains("RxD = _51_03_00_00_00");
        };
        QVERIFY(PanelOnPty::RunEvents(logged, 200));
    }
};

VELOR_QTEST_MAIN(HardwareTestLinkTest)
#include "HardwareTestLinkTest.moc"
