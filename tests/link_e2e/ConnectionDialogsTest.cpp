// The connection settings dialogs against real port objects on
// pseudo-terminals linked into the COM device map.
#include "link/qt/Comm32.h"
#include "link/qt/FormLocal.h"
#include "link/qt/FormModem.h"
#include "peers/PtyLine.h"
#include "platform/ComPorts.h"
#include "platform/IniFile.h"
#include "platform/qt/MessageBox.h"
#include "support/QtTestMain.h"
#include "support/ScriptedBoxes.h"
#include "support/TempWinDir.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTest>

#include <memory>

namespace {

// COM1..COM3 are pseudo-terminals; COM4..COM8 lead to devices that are not
// there, and COM5 can be made a plain file.
struct ComPorts {
    // Members are destroyed in reverse order, so the pseudo-terminal lines close before the
    // temporary directory goes.
    TempWinDir dir;
    std::vector<std::unique_ptr<peers::PtyLine>> lines;

    // COM1 to COM3 are linked to the slave ends of live lines. COM4 to COM8 lead to a "missing"
    // path that is never created.
    ComPorts()
    {
        for (int n = 1; n <= 3; ++n) {
            lines.push_back(std::make_unique<peers::PtyLine>());
            peers::LinkComPort(n, lines.back()->SlavePath());
        }
        for (int n = 4; n <= 8; ++n)
            peers::LinkComPort(n, dir.file("missing"));
    }
    // Numbering starts at 1 and holds only for the three pseudo-terminal ports.
    peers::PtyLine& line(int n) { return *lines[n - 1]; }

    // Writes an empty file and removes the old com5 link before linking COM5 to that file. Opening
    // COM5 then reaches a path that exists but is not a serial device, which
    // aPortThatFailsIsReportedAndNothingIsStored expects to fail.
    void MakeCom5APlainFile()
    {
        TempWinDir::write(dir.file("plain"), "");
        std::remove((dir.path() + "/dosdevices/com5").c_str());
        peers::LinkComPort(5, dir.file("plain"));
    }

    std::string Ini() const { return TempWinDir::read(dir.file("q_link.ini")); }
    // Reads from the Communication section, with -99 returned for a key that was never written.
    int Key(const char* key) const
    {
        return platform::IniFile(dir.file("q_link.ini")).ReadInteger("Communication", key, -99);
    }
};

QRadioButton* Radio(QWidget* form, const QString& name)
{
    return form->findChild<QRadioButton*>(name);
}

QList<QRadioButton*> SpeedItems(QWidget* form)
{
    // The speed radios are listed in child order. Tests use index 0 to 4 for 300, 600, 1200, 2400
    // and 4800.
    return form->findChild<QGroupBox*>("ComSpeed")->findChildren<QRadioButton*>();
}

void Click(QWidget* form, const char* button)
{
    form->findChild<QPushButton*>(button)->click();
}

// Number and stop bits are set before OpenPort, so the port opens with them. The modem is opened
// with 2 stop bits, the local port with 0.
void Open(TComm32& port, int number, std::uint8_t stopBits = 0)
{
    port.PortNumber = number;
    port.StopBits = stopBits;
    port.OpenPort();
}

} // namespace

class ConnectionDialogsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ComPorts> ports;
    // Two separate port objects. Each dialog greys out a port the other one holds.
    std::unique_ptr<TComm32> local, modem;
    std::unique_ptr<QTimer> timer1;
    std::unique_ptr<ScriptedBoxes> boxes;

private slots:
    // Both ports start unopened on number 0. The local port starts at 4800, and the timer at the
    // 200 ms tick that the 4800 row expects.
    void init()
    {
        ports = std::make_unique<ComPorts>();
        local = std::make_unique<TComm32>();
        local->PortNumber = 0;
        local->BaudRate = 4800;
        modem = std::make_unique<TComm32>();
        modem->PortNumber = 0;
        modem->BaudRate = 115200;
        timer1 = std::make_unique<QTimer>();
        timer1->setInterval(200);
        timer1->start();
        boxes = std::make_unique<ScriptedBoxes>();
    }
    // Boxes go first, and the ports are closed before the ComPorts lines are destroyed last.
    void cleanup()
    {
        boxes.reset();
        local.reset();
        modem.reset();
        timer1.reset();
        ports.reset();
    }

    // The local port holds COM3 and the modem holds COM2. The local dialog keeps its own port
    // checked and enabled, greys out COM2, leaves COM1 free and greys out the missing COM4 to
    // COM8.
    void portsHeldElsewhereOrMissingAreGreyedOut()
    {
        Open(*local, 3);
        Open(*modem, 2, 2);
        TFormLocal form(*local, *timer1);

        QVERIFY(Radio(&form, "Port3")->isChecked());
        QVERIFY(Radio(&form, "Port3")->isEnabled());
        QVERIFY(!Radio(&form, "Port2")->isEnabled());
        QVERIFY(Radio(&form, "Port1")->isEnabled());
        for (int n = 4; n <= 8; ++n)
            QVERIFY(!Radio(&form, QString("Port%1").arg(n))->isEnabled());
        QVERIFY(!Radio(&form, "PortDisable")->isChecked());
    }

    void withoutAPortDisableIsCheckedAndNoPortIsExempt()
    {
        TFormModem form(*modem);
        QVERIFY(Radio(&form, "PortDisable")->isChecked());
        for (int n = 1; n <= 3; ++n)
            QVERIFY(Radio(&form, QString("Port%1").arg(n))->isEnabled());
    }

    void eachLocalSpeedSetsThePortAndTheTick_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("interval");
        // Each local speed comes with its own timer interval, from 2000 ms at 300 down to 200 ms
        // at 4800.
        QTest::newRow("300") << 0 << 300 << 2000;
        QTest::newRow("600") << 1 << 600 << 1500;
        QTest::newRow("1200") << 2 << 1200 << 800;
        QTest::newRow("2400") << 3 << 2400 << 400;
        QTest::newRow("4800") << 4 << 4800 << 200;
    }
    void eachLocalSpeedSetsThePortAndTheTick()
    {
        QFETCH(int, item);
        QFETCH(int, rate);
        QFETCH(int, interval);
        local->BaudRate = std::uint32_t(rate);
        TFormLocal form(*local, *timer1);
        QVERIFY(SpeedItems(&form)[item]->isChecked());

        // Moves the choice to 4800 and back, so the row's own item is checked by a change. In the
        // 4800 row nothing changes.
        SpeedItems(&form)[4]->setChecked(true);
        SpeedItems(&form)[item]->setChecked(true);
        Radio(&form, "Port1")->setChecked(true);
        Click(&form, "OK");

        QVERIFY(local->IsOpen());
        QCOMPARE(local->PortNumber, 1);
        QCOMPARE(ports->line(1).Speed(), std::uint32_t(rate));
        QCOMPARE(timer1->interval(), interval);
        QVERIFY(timer1->isActive());
        // The Local key stores the port number and VELOR<->Modem stores the local rate.
        QCOMPARE(ports->Key("Local"), 1);
        QCOMPARE(ports->Key("VELOR<->Modem"), rate);
        QVERIFY(boxes->shown.isEmpty());
    }

    // 9600 is not among the local speeds, so the dialog checks the 4800 item.
    void anyOtherLocalRateOpensOn4800()
    {
        local->BaudRate = 9600;
        TFormLocal form(*local, *timer1);
        QVERIFY(SpeedItems(&form)[4]->isChecked());
    }

    // Disabling closes the port, sets its number to 0 and stores Local=-1, yet the chosen 1200 is
    // still stored. The timer keeps 200 ms rather than taking 1200's 800.
    void disablingTheLocalPortStillStoresTheSpeed()
    {
        Open(*local, 1);
        TFormLocal form(*local, *timer1);
        Radio(&form, "PortDisable")->setChecked(true);
        SpeedItems(&form)[2]->setChecked(true);
        Click(&form, "OK");

        QVERIFY(!local->IsOpen());
        QCOMPARE(local->PortNumber, 0);
        QCOMPARE(timer1->interval(), 200);
        QVERIFY(timer1->isActive());
        QCOMPARE(ports->Key("Local"), -1);
        QCOMPARE(ports->Key("VELOR<->Modem"), 1200);
        QVERIFY2(platform::ProbeComPort(1), "the port is free again");
    }

    // COM5 is enabled because its path exists. Opening it fails with the system's message in an
    // error box, while the dialog still closes as accepted. The ini keeps only the Local=2 written
    // before, and the port keeps number 5 unopened.
    void aPortThatFailsIsReportedAndNothingIsStored()
    {
        ports->MakeCom5APlainFile();
        TempWinDir::write(ports->dir.file("q_link.ini"), "[Communication]\r\nLocal=2\r\n");
        TFormLocal form(*local, *timer1);
        QVERIFY(Radio(&form, "Port5")->isEnabled());
        Radio(&form, "Port5")->setChecked(true);
        SpeedItems(&form)[0]->setChecked(true);
        Click(&form, "OK");

        QCOMPARE(boxes->shown.size(), 1);
        QCOMPARE(boxes->shown[0].text, QString("File handle is not a comm handle. "));
        QCOMPARE(boxes->shown[0].title, QString("VELOR"));
        QCOMPARE(boxes->shown[0].icon, platform::MsgIcon::Error);
        QVERIFY(!form.isVisible() && form.result() == QDialog::Accepted);
        QCOMPARE(ports->Ini(), std::string("[Communication]\r\nLocal=2\r\n"));
        QVERIFY(!local->IsOpen());
        QCOMPARE(local->PortNumber, 5);
        QCOMPARE(timer1->interval(), 200);
        QVERIFY(timer1->isActive());

        // the modem dialog has stored its rate before the port failed
        TFormModem modemForm(*modem);
        // Item 6 of ComboBox1 is 9600, which is stored under PC<->Modem even though COM5 fails
        // again. The Modem key is never written, so it reads -99.
        Radio(&modemForm, "Port5")->setChecked(true);
        modemForm.findChild<QComboBox*>("ComboBox1")->setCurrentIndex(6);
        Click(&modemForm, "OK");
        QCOMPARE(boxes->shown.size(), 2);
        QCOMPARE(ports->Key("PC<->Modem"), 9600);
        QCOMPARE(ports->Key("Modem"), -99);
    }

    // Both dialogs are cancelled after changes, and neither port is reopened. The empty ini text
    // shows that nothing was written.
    void cancelChangesNothing()
    {
        Open(*local, 1);
        Open(*modem, 2, 2);
        {
            TFormLocal form(*local, *timer1);
            Radio(&form, "Port3")->setChecked(true);
            SpeedItems(&form)[0]->setChecked(true);
            Click(&form, "btCancel");
        }
        {
            TFormModem form(*modem);
            Radio(&form, "Port3")->setChecked(true);
            form.findChild<QComboBox*>("ComboBox1")->setCurrentIndex(0);
            Click(&form, "btCancel");
        }
        QVERIFY(local->IsOpen() && local->PortNumber == 1 && local->BaudRate == 4800);
        QVERIFY(modem->IsOpen() && modem->PortNumber == 2 && modem->BaudRate == 115200);
        QCOMPARE(timer1->interval(), 200);
        QCOMPARE(ports->Ini(), std::string());
    }

    void modemRateOutsideTheTableBecomes115200AtOpening()
    {
        // 1000 is not in the modem list, so building the dialog already sets the port to 115200,
        // and Cancel keeps that.
        modem->BaudRate = 1000;
        TFormModem form(*modem);
        QCOMPARE(form.findChild<QComboBox*>("ComboBox1")->currentText(), QString("115200"));
        QCOMPARE(modem->BaudRate, 115200u);
        Click(&form, "btCancel");
        QCOMPARE(modem->BaudRate, 115200u);
    }

    void modemOkReopensWithTwoStopBitsAndStoresTheChoice_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("rate");
        QTest::newRow("a rate of the list") << "9600" << 9600;
        QTest::newRow("with blanks around") << " 19200 " << 19200;
        QTest::newRow("no rate of the list") << "12345" << 57600;
        QTest::newRow("nothing") << "" << 57600;
    }
    void modemOkReopensWithTwoStopBitsAndStoresTheChoice()
    {
        QFETCH(QString, typed);
        QFETCH(int, rate);
        modem->BaudRate = 57600;
        TFormModem form(*modem);
        QComboBox* box = form.findChild<QComboBox*>("ComboBox1");
        box->lineEdit()->clear();
        QTest::keyClicks(box->lineEdit(), typed);
        Radio(&form, "Port2")->setChecked(true);
        Click(&form, "OK");

        // OK reopens the modem on COM2 with 2 stop bits at the chosen rate, which the
        // pseudo-terminal line also reports. The ini stores the rate and the port number.
        QVERIFY(modem->IsOpen());
        QCOMPARE(modem->BaudRate, std::uint32_t(rate));
        QCOMPARE(modem->StopBits, std::uint8_t(2));
        QCOMPARE(ports->line(2).Speed(), std::uint32_t(rate));
        QCOMPARE(ports->Key("PC<->Modem"), rate);
        QCOMPARE(ports->Key("Modem"), 2);
    }
};

VELOR_QTEST_MAIN(ConnectionDialogsTest)
#include "ConnectionDialogsTest.moc"
