// An LCD keypad on the local port, end to end: the main window with its real
// port object and engine on a pseudo-terminal, our keypad stand-in at the
// other end. The stand-in answers at once and the engine ticks every 100 ms,
// so a reply is there by the next tick as on a real line; a transfer of the
// keypad's memory takes some 13 s.
#include "TabActions.h"

#include "config/CfgImage.h"
#include "link/LinkState.h"
#include "peers/KeypadStandIn.h"
#include "platform/VolumeSerial.h"
#include "platform/qt/ExtPageControl.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/SpinEdit.h"
#include "platform/qt/StatusBar.h"
#include "support/Deliveries.h"
#include "support/PanelWindow.h"
#include "support/QtTestMain.h"
#include "support/TempWinDir.h"
#include "text/LcdKeypadTexts.h"
#include "text/MainTexts.h"
#include "ui/MainWindow.h"
#include "ui/lcd/LcdKeypadTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

using peers::KeypadStandIn;
using peers::Misbehaviour;
using Bytes = std::vector<std::uint8_t>;

namespace {

constexpr int TestTick = PanelWindow::Tick;
// The identify cycle takes five ticks in a row, each answered in time; on a
// busy machine a reply late for its tick starts it again, as often as it
// comes late.
constexpr int IdentifyTime = 600 * TestTick;

Bytes Bank(int k) { return Bytes(nameBank(k), nameBank(k) + mm::BankDataSize); }

// A keypad memory with a name in every slot, options on both bytes.
Bytes KeypadMemory()
{
    Bytes memory(KeypadStandIn::MemorySize, 0);
    for (int slot = 0; slot < 64; ++slot) {
        const std::string name = "Name " + std::to_string(slot + 1);
        std::copy(name.begin(), name.end(), memory.begin() + 16 * slot);
    }
    memory[mm::KeypadLanguageAddress] = 0x31;
    memory[mm::KeypadLightSound] = 0x26;
    return memory;
}

constexpr auto At = &PanelWindow::At;
constexpr auto RunEvents = &PanelWindow::RunEvents;

// The status texts of the edition under test.
QString Identifies() { return QString::fromUtf8(txt::lcdKeypadTexts().KeypadIdentified); }
QString LinkError() { return QString::fromUtf8(txt::lcdKeypadTexts().KeypadLinkError); }

} // namespace

class KeypadLinkTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempWinDir> dir;
    std::unique_ptr<KeypadStandIn> keypad;
    std::unique_ptr<TForm1> form;
    Deliveries got;

    LcdKeypadTab* tab() { return form->TabSheet5; }
    QString Status() { return form->StatusBar1->PanelText(0); }

    void SetKeypad(int k)
    {
        while (tab()->SpinEdit37->Value() < k)
            tab()->SpinEdit37->StepUp();
        while (tab()->SpinEdit37->Value() > k)
            tab()->SpinEdit37->StepDown();
    }

    // Picks an item of the process selector and waits until the transfer is
    // back in the identify cycle: some 13 s, but on a busy machine every
    // reply late for its ticks has its block asked again byte by byte.
    bool Transfer(int item)
    {
        tab()->ComboBox8->setCurrentIndex(item);
        emit tab()->ComboBox8->activated(item);
        if (form->Link.LinkState != 300 + 100 * item)
            return false;
        return RunEvents([this] { return form->Link.LinkState < 400; }, 3000 * TestTick);
    }

    // Whether the identify cycle shows the keypad that answers.
    bool Identified()
    {
        return RunEvents([this] { return Status().startsWith(Identifies()); }, IdentifyTime);
    }

    // Whether every address from..to - 1 was asked for byte by byte, and
    // asked again when its reply reached the engine spoilt and in time (see
    // Deliveries::Decides). A busy machine may delay a reply past its two
    // ticks and so send more blocks byte by byte; that is allowed.
    bool TakenByteByByte(std::uint8_t code, int from, int to) const
    {
        std::map<int, int> asked, needed;
        const auto log = keypad->Requests();
        for (const peers::Request& r : log) {
            if (r.code != code)
                continue;
            ++asked[r.address];
            if (r.fault && got.Decides(r, log))
                needed[r.address] = 2;
        }
        for (int a = from; a < to; ++a)
            if (asked[a] < std::max(1, needed[a]))
                return false;
        return true;
    }

    // Whether a request of this code misbehaved in `kind` and its answer
    // reached the engine spoilt and in time; a busy machine may have joined
    // the parts of every split reply, cut every noise from its reply, or
    // made each too late, so that none did.
    bool Decided(std::uint8_t code, Misbehaviour kind) const
    {
        const auto log = keypad->Requests();
        return std::any_of(log.begin(), log.end(), [&](const peers::Request& r) {
            return r.code == code && r.fault == kind && got.Decides(r, log);
        });
    }

private slots:
    void init()
    {
        dir = std::make_unique<TempWinDir>();
        keypad = std::make_unique<KeypadStandIn>(KeypadStandIn::Unpaced);
        peers::LinkComPort(1, keypad->SlavePath());
        TempWinDir::write(dir->file("q_link.ini"), "[Communication]\nLocal=1\n");
        platform::SetMessageBoxHook([](const platform::MessageBoxCall&) { return platform::MsgResult::Ok; });
        // no fixed disk: the log-in when the window first shows asks for no password
        platform::SetVolumeSerialHook([] { return std::optional<std::uint32_t>(); });
        form = std::make_unique<TForm1>();
        QVERIFY(form->LocalPort.IsOpen());
        got.Watch(form->LocalPort, [this] { return keypad->RequestsDone(); });
        QCOMPARE(keypad->BytesSent(), std::size_t(0)); // the deliveries are watched from the line's first byte
        form->Timer1->setInterval(TestTick);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->ExtPageControl1->SetActivePage(tab());
        QCOMPARE(form->Link.LinkMode, 4);
    }
    void cleanup()
    {
        form.reset();
        platform::SetMessageBoxHook({});
        platform::SetVolumeSerialHook({});
        keypad.reset();
        dir.reset();
    }

    // Read keypad 2 into its bank and see its names; the other banks stay.
    void aKeypadIsReadIntoItsBank()
    {
        const Bytes memory = KeypadMemory();
        keypad->SetMemory(0, memory);
        const Bytes bank1 = Bank(1), bank3 = Bank(3);
        QVERIFY(RunEvents([this] { return Status() == Identifies() + "\"VELOR LCD KPD v1.0\""; }, IdentifyTime));

        tab()->ExtPageControl6->SetActivePage(tab()->Names);
        SetKeypad(2);
        QVERIFY(Transfer(1));
        QCOMPARE(Bank(2), memory);
        QCOMPARE(Bank(1), bank1);
        QCOMPARE(Bank(3), bank3);
        QCOMPARE(tab()->ComboBox8->currentText(), QString::fromUtf8(txt::mainTexts().ComboBox8Items[0]));
        tab()->ExtPageControl7->SetActivePage(tab()->OutName);
        QCOMPARE(tab()->findChild<QLabel*>("Label121")->text(), QString("Name 59")); // output 3
    }

    // Edit a name and an option of keypad 2 and write it back.
    void anEditedKeypadIsWrittenBack()
    {
        const Bytes memory = KeypadMemory();
        std::copy(memory.begin(), memory.end(), nameBank(2));
        const Bytes bank1 = Bank(1), bank3 = Bank(3);
        QVERIFY(Identified());

        tab()->ExtPageControl6->SetActivePage(tab()->Names);
        SetKeypad(2);
        tab()->ExtPageControl7->SetActivePage(tab()->OutName);
        QCOMPARE(tab()->findChild<QLabel*>("Label121")->text(), QString("Name 59")); // output 3
        QVERIFY(EditName(tab()->findChild<ClickLabel*>("Label121"), [](TNameEditorDlg& d) {
            d.Edit1->clear();
            TypeText(d.Edit1, "Siréna");
            QTest::keyClick(d.Edit1, Qt::Key_Return);
        }));
        QCOMPARE(tab()->findChild<QLabel*>("Label121")->text(), QString("Siréna          "));
        tab()->ExtPageControl6->SetActivePage(tab()->Options);
        tab()->findChild<QCheckBox*>("CheckBox39")->click(); // sound off
        QCOMPARE(int(nameBank(2)[mm::KeypadLightSound]), 0x06);

        QVERIFY(Transfer(2));
        QCOMPARE(keypad->Memory(), Bank(2));
        QCOMPARE(Bank(1), bank1);
        QCOMPARE(Bank(3), bank3);
        QVERIFY(Identified());
    }

    // A keypad that stays silent for a while, then fails blocks: the identify
    // cycle shows its error until the keypad answers again, and the read
    // takes the failing blocks byte by byte.
    void aMisbehavingKeypadIsStillRead()
    {
        keypad->Misbehave(Misbehaviour::Silent, -1);
        QVERIFY(RunEvents([&] { return Status() == LinkError(); }, 200 * TestTick));
        keypad->ClearMisbehaviour();
        QVERIFY(Identified());

        const Bytes memory = KeypadMemory();
        keypad->SetMemory(0, memory);
        keypad->Misbehave(Misbehaviour::Silent, 1, At(0x04, 48));
        keypad->Misbehave(Misbehaviour::BadChecksum, 1, At(0x04, 64));
        for (int address : {70, 75, 80}) // a busy machine may join the parts of one
            keypad->Misbehave(Misbehaviour::SplitReply, 1, At(0x02, address));
        SetKeypad(3);
        keypad->ClearRequests();
        QVERIFY(Transfer(1));
        QCOMPARE(Bank(3), memory);
        QVERIFY(got.Await(keypad->Requests()));
        // blocks 48 (16 bytes to the next multiple of 32) and 64 (32 bytes)
        // byte by byte, each byte whose reply came split asked again
        QVERIFY(TakenByteByByte(0x02, 48, 96));
        if (!Decided(0x02, Misbehaviour::SplitReply))
            VELOR_QSKIP("the machine was too busy to bring the engine any reply split in two in time: whether a "
                        "byte is asked again after one is undecided");
    }

    // A keypad that puts 0010 where others echo the address, the address of
    // its second block, is read whole.
    void aKeypadThatPutsAConstantWhereOthersEchoIsRead()
    {
        const Bytes memory = KeypadMemory();
        keypad->SetMemory(0, memory);
        keypad->Misbehave(Misbehaviour::NoEcho, -1, {}, 0x0010);
        QVERIFY(Identified());
        SetKeypad(4);
        QVERIFY(Transfer(1));
        QCOMPARE(Bank(4), memory);
    }

    // A keypad that spoils a block's acknowledgement and two bytes' is still
    // written whole: the block byte by byte, the bytes again.
    void aMisbehavingKeypadIsStillWritten()
    {
        for (int a = 0; a < mm::BankDataSize; ++a)
            nameBank(3)[a] = std::uint8_t(a * 7);
        SetKeypad(3);
        QVERIFY(Identified());
        keypad->Misbehave(Misbehaviour::WrongCode, 1, At(0x05, 2032));
        for (int address : {2040, 2044})
            keypad->Misbehave(Misbehaviour::Noise, 1, At(0x03, address));
        keypad->ClearRequests();
        QVERIFY(Transfer(2));
        QCOMPARE(keypad->Memory(), Bank(3));
        QVERIFY(got.Await(keypad->Requests()));
        QVERIFY(TakenByteByByte(0x03, 2032, 2048));
        if (!Decided(0x03, Misbehaviour::Noise))
            VELOR_QSKIP("the machine was too busy to bring the engine any reply after noise in time: whether a "
                        "byte is asked again after one is undecided");
    }
};

VELOR_QTEST_MAIN(KeypadLinkTest)
#include "KeypadLinkTest.moc"
