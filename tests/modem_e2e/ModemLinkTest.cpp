// Reading, writing and setting the clock of a panel through the modem, with
// the main window's real port object and our modem and panel behind a
// pseudo-terminal; a wrong access code, and "&STOP" in the wait window.
#include "ModemLinkFixture.h"

#include "config/MemoryMap.h"
#include "platform/qt/SpinEdit.h"
#include "support/QtTestMain.h"

#include <QDateTime>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

std::string Joined(const std::vector<std::string>& commands)
{
    std::string text;
    for (const auto& c : commands)
        text += (text.empty() ? "" : " ") + c;
    return text;
}

} // namespace

class ModemLinkTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ModemLinkFixture> f;

private slots:
    void init() { f = std::make_unique<ModemLinkFixture>(); }
    void cleanup() { f.reset(); }

    void readWriteAndSetTheClockThroughTheModem()
    {
        QVERIFY(f->form->ModemPort.IsOpen());
        // the modem timers rest after a tick or two from the start
        QVERIFY(RunEvents([this] { return f->Idle(); }, 60000));

        // read: the first 2048 bytes, and nothing from 2048 on
        const Bytes memory = Pattern(2048, 7);
        f->Peer([&](peers::ModemPeer& p) { p.Memory = memory; });
        std::copy_n(memory.begin() + mm::RemoteAccessCode, 8, CfgImage + mm::RemoteAccessCode);
        const Bytes tail = Image(2048, mm::ImageSize);
        QVERIFY(f->Run(f->phone->BitBtn1).isEmpty());
        QCOMPARE(Image(0, 2048), memory);
        QCOMPARE(Image(2048, mm::ImageSize), tail);
        QVERIFY(f->HungUp());
        // the editor pages show what was read
        f->form->TabSheet4->ShowPage("Zone");
        QCOMPARE(f->form->TabSheet4->findChild<TSpinEdit*>("SpinEdit4")->Value(), int(memory[mm::ZoneDelay]));

        // the init commands have had their test; the rest goes faster without them
        f->ShortScript();

        // write: 0..1279, stored once; the image keeps the panel's access
        // code, which the access test needs
        const Bytes written = Pattern(1280, 11);
        std::copy(written.begin(), written.end(), CfgImage);
        std::copy_n(memory.begin() + mm::RemoteAccessCode, 8, CfgImage + mm::RemoteAccessCode);
        f->ShowModemPage();
        const auto writeBoxes = f->Run(f->phone->BitBtn2);
        QCOMPARE(writeBoxes.size(), 2);
        QCOMPARE(writeBoxes[0].text, QString::fromUtf8(txt::modemTexts().WriteQuestion));
        QCOMPARE(writeBoxes[0].defaultButton, platform::MsgResult::Cancel);
        const Bytes stored = f->Peer([](peers::ModemPeer& p) { return p.Memory; });
        QCOMPARE(Bytes(stored.begin(), stored.begin() + 1280), Image(0, 1280));
        QCOMPARE(Bytes(stored.begin() + 1280, stored.end()), Bytes(memory.begin() + 1280, memory.end()));
        QCOMPARE(f->Peer([](peers::ModemPeer& p) { return p.StoreCount; }), 1);
        QVERIFY(f->HungUp());

        // clock: the PC's time when it was sent, to the second
        QDateTime before = QDateTime::currentDateTime();
        before.setTime(QTime(before.time().hour(), before.time().minute(), before.time().second()));
        QCOMPARE(f->Run(f->phone->BitBtn15).size(), 1);
        const QDateTime after = QDateTime::currentDateTime();
        const auto c = f->Peer([](peers::ModemPeer& p) { return p.Clock; });
        const QDateTime set(QDate(2000 + c[0], c[1] + 1, c[2] + 1), QTime(c[3], c[4], c[5]));
        QVERIFY2(before <= set && set <= after, qPrintable(set.toString(Qt::ISODate)));
        QVERIFY(f->HungUp());
        QCOMPARE(f->Peer([](peers::ModemPeer& p) { return p.ConnectCount; }), 3);
    }

    // A settings file that cannot be written: the refill of the modem
    // sub-page at the end of a read raises its error box from within the
    // engine's tick. Under the box the engine ticks on and hangs up.
    void theModemHangsUpUnderTheBoxThatEndsARead()
    {
        const Bytes memory = Pattern(2048, 7);
        f->Peer([&](peers::ModemPeer& p) { p.Memory = memory; });
        std::copy_n(memory.begin() + mm::RemoteAccessCode, 8, CfgImage + mm::RemoteAccessCode);
        const std::string plain = f->dir.file("plain");
        TempWinDir::write(plain, "a file where the Windows directory should be");
        setenv("VELOR_WINDIR", plain.c_str(), 1);
        QStringList shown;
        std::optional<bool> hungUpUnderBox;
        platform::SetMessageBoxHook([&](const platform::MessageBoxCall& call) {
            shown << call.text;
            if (!f->Engine().Link.ModemFailed) // the read has succeeded
                hungUpUnderBox = RunEvents([this] { return f->ModemDown(); }, 60000);
            return platform::MsgResult::Ok;
        });
        f->Run(f->phone->BitBtn1);
        setenv("VELOR_WINDIR", f->dir.path().c_str(), 1);
        const QString unwritable = QString::fromStdString("Unable to write to " + plain + "/q_link.ini.");
        // the modem scripts' write-back as the process starts, the refill as it ends
        QCOMPARE(shown, QStringList({unwritable, unwritable}));
        QVERIFY(hungUpUnderBox);
        QVERIFY2(*hungUpUnderBox, "the modem link stood still under the box");
        QCOMPARE(Image(0, 2048), memory);
        QVERIFY(f->HungUp());
    }

    void aWrongAccessCodeEndsWithTheFailureMessageAndNoData()
    {
        f->ShortScript();
        f->Peer([](peers::ModemPeer& p) { p.SetAccessCode({0x12, 0x34, 0x56, 0x78, 0, 0, 0, 1}); });
        const Bytes before = Image(0, mm::ImageSize);
        const auto shown = f->Run(f->phone->BitBtn1);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QString::fromUtf8(txt::modemTexts().ReadFailed));
        QCOMPARE(shown[0].icon, platform::MsgIcon::Error);
        QCOMPARE(Image(0, mm::ImageSize), before);
        const auto requests = f->Peer([](peers::ModemPeer& p) { return p.Requests; });
        for (const auto& r : requests)
            QVERIFY(r.command == 0x36 || r.command == 0x39);
        QVERIFY(f->HungUp());
    }

    void stopInTheWaitWindowHangsUpAndSaysTheProcessFailed()
    {
        f->ShortScript();
        f->Peer([](peers::ModemPeer& p) { p.Misbehave(peers::ModemMisbehaviour::NoAnswer); });
        // "&STOP" once the dial rings
        QTimer press;
        QObject::connect(&press, &QTimer::timeout, [this] {
            TFormDownload* window = f->form->ModemLink->FormDownload;
            if (window && f->Peer([](peers::ModemPeer& p) { return p.LastCommand() == "ATA"; }))
                window->findChild<QPushButton*>("TFormDownload.BitBtn1")->click();
        });
        press.start(50);
        const auto shown = f->Run(f->phone->BitBtn1);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QString::fromUtf8(txt::modemTexts().ReadFailed));
        // The dial up to "ATA", then the starter's hang-up: "ATH0" and, once
        // it is answered, the final "ATH0". An "OK" that comes late for its
        // 500 ms asks for "ATH0" once more, and when the second is not
        // answered either, for the escape to command mode before the final
        // "ATH0", as the virtual rig shows tick by tick.
        const auto commands = f->Peer([](peers::ModemPeer& p) { return p.Commands; });
        const auto dial = std::find(commands.rbegin(), commands.rend(), "ATA").base();
        QVERIFY(dial != commands.begin());
        const std::vector<std::string> hangUp(dial, commands.end());
        QVERIFY2(hangUp.size() >= 2 && hangUp.front() == "ATH0" && hangUp.back() == "ATH0"
                     && std::all_of(hangUp.begin(), hangUp.end(),
                                    [](const std::string& c) { return c == "ATH0" || c == "+++"; }),
                 qPrintable(QString::fromStdString(Joined(hangUp))));
        QCOMPARE(f->Peer([](peers::ModemPeer& p) { return p.ConnectCount; }), 0);
        QVERIFY(f->HungUp());
    }
};

VELOR_QTEST_MAIN(ModemLinkTest)
#include "ModemLinkTest.moc"
