// A whole hardware-test run against the panel stand-in over a
// pseudo-terminal, from the page's buttons to its result labels.
#include "PanelOnPty.h"

#include "ui/HardwareTestTab.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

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
        QVERIFY(PanelOnPty::RunEvents([&] { return button->text() != "Stop TEST"; }, 200));
        QCOMPARE(button->text(), QString("Run TEST"));
        QCOMPARE(rig.Status(), QString("Finish ALL test's"));
        QCOMPARE(rig.form->Link.LinkStep, 0);
        QVERIFY(PanelOnPty::RunEvents([&] { return rig.Status() == "Init test"; }, 3)); // idle again

        const char* const labels[] = {"l_RAM", "l_ROM", "l_EEPROM", "l_BUS", "l_DelJou", "l_ZONE", "l_OUT",
                                      "l_SocketA", "l_SocketB", "l_UART", "l_BATTERY", "l_POWER", "l_KPD",
                                      "l_DefaultCfg"};
        for (const char* label : labels)
            QCOMPARE(rig.find<QLabel>(label)->text(), QString(label == QString("l_BATTERY") ? "ERROR" : "OK"));
        QCOMPARE(rig.Sent(0x55), 2); // the EEPROM test again after the wrong number
        QCOMPARE(rig.Sent(0x56), 1);
        QCOMPARE(rig.Sent(0x5D), 1);
        const QStringList log = rig.form->TabSheet1->LogLines();
        QVERIFY(log.contains("TxD = ^D1^00"));
        QVERIFY(log.contains("RxD = _51_03_04_00_64")); // the default test passed
    }
};

QTEST_MAIN(HardwareTestLinkTest)
#include "HardwareTestLinkTest.moc"
