#include "config/CfgImage.h"
#include "platform/WindowsDir.h"
#include "platform/qt/ExtPageControl.h"
#include "platform/qt/SpinEdit.h"
#include "support/FormFixture.h"
#include "support/QtTestMain.h"
#include "ui/editor/ConfigEditor.h"
#include "ui/editor/pages/PhonePage.h"

#include <QTreeWidget>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

const char* const Pages[] = {"Zone", "Partition", "Timer", "System", "Keypad", "UserCode", "UART", "Output", "GPRS",
                             "Journal"};
constexpr int GprsRestart = mm::GprsTimes + 3; // the ISP restart, 1..255 minutes
// Telephone-line bytes whose fields start at 1.
constexpr int PhoneAtLeastOne[] = {mm::HandShakeWait,     mm::DelayBetweenDial,    mm::VoiceErrorRepeats,
                                   mm::VoiceMessageStart, mm::VoiceMessageRepeats, mm::PacketMessages,
                                   mm::MessageRepeats};
const char* const RadioSubTabs[] = {"RadioOption", "RadioRepeater", "RadioInput"};

// Shows every sub-tab of the telephone-line page at every number it has, and
// every node of the event tree.
void SweepPhonePage(FormFixture& fixture)
{
    ConfigEditor& editor = fixture.editor();
    auto& page = *static_cast<PhonePage*>(editor.Page("Phone"));
    editor.SetPhonePageShown(true);
    editor.ShowPage("Phone");
    for (QWidget* subTab : {page.LineOptions, page.LineVoiceCall, page.LineDataCall, page.LinePhoneNumber,
                            page.LineDataCodes, page.LineModem}) {
        page.ExtPageControl4->SetActivePage(subTab);
        const bool numbered = subTab == page.LineVoiceCall || subTab == page.LinePhoneNumber;
        for (int n = 1; n <= (numbered ? mm::PhoneNumbers : 1); ++n) {
            editor.SpinEdit1->SetValue(n);
            editor.ExtPageControl2Change();
        }
        if (subTab == page.LineDataCodes)
            for (QTreeWidgetItemIterator node(page.TreeView1); *node; ++node)
                page.TreeView1->setCurrentItem(*node);
    }
}

// Shows every item of every page, every sub-tab of the Radio page and each of
// its alarm inputs in the strip, and the telephone-line page.
void SweepPages(FormFixture& fixture)
{
    for (const char* page : Pages)
        SweepPage(fixture, page);
    fixture.show("Radio");
    auto* subTabs = fixture.find<TExtPageControl>("ExtPageControl5");
    for (const char* tab : RadioSubTabs)
        subTabs->SetActivePage(fixture.find<QWidget>(tab));
    for (int input = 1; input <= mm::RadioInputs; ++input) {
        fixture.editor().EditRow = 7 + input;
        fixture.editor().ExtPageControl2Change();
    }
    fixture.editor().ZoneBoxClick();
    SweepPhonePage(fixture);
}

bool In(int offset, int first, int count) { return offset >= first && offset < first + count; }

// Whether offset is byte `byte` of one of `count` records of `size` bytes at `first`.
bool InRecords(int offset, int first, int size, int count, int byte)
{
    return In(offset, first, size * count) && (offset - first) % size == byte;
}

// Zones 1-8 take every wiring, 9-16 up to 6, 17-24 only 6 to 8; any other
// stored wiring is shown and stored as 6.
int StoredWiring(int zone, int wiring)
{
    const int min = zone > 16 ? 6 : 0;
    const int max = zone > 16 ? 8 : zone > 8 ? 6 : 8;
    return wiring < min || wiring > max ? 6 : wiring;
}

int StoredBcd(int byte) { return std::min(byte >> 4, 9) << 4 | std::min(byte & 0x0F, 9); }

// A user-code nibble that is no digit is stored as an absent digit (the images
// here hold no two codes that share their first four digits).
int StoredDigits(int byte)
{
    auto digit = [](int nibble) { return nibble > 9 ? 0xF : nibble; };
    return digit(byte >> 4) << 4 | digit(byte & 0x0F);
}

// What showing these pages makes of a byte of the image: the values their
// fields cannot show are stored as what the fields show; every other byte stays.
int Stored(int offset, int before)
{
    if (In(offset, mm::ZoneSensitivity, mm::Zones))
        return std::max(before, 1);
    if (In(offset, mm::ZoneWiring, mm::Zones))
        return StoredWiring(offset - mm::ZoneWiring + 1, before);
    if (In(offset, mm::ZoneFunction, mm::Zones))
        return std::min(before, 8);
    if (In(offset, mm::TimerRecords, mm::Timers * mm::TimerRecordSize))
        return std::min(before, (offset - mm::TimerRecords) % 2 == 0 ? 23 : 59);
    if (offset == mm::KeypadReturnTime)
        return std::max(before, 15);
    if (offset == GprsRestart)
        return std::max(before, 1);
    if (In(offset, mm::InstallCode, 4))
        return StoredBcd(before);
    if (InRecords(offset, mm::KeypadRecords, mm::KeypadRecordSize, mm::Keypads, mm::keypad::Partition))
        return std::clamp(before, 1, 8);
    if (offset == mm::UartProtocol)
        return std::min(before, 3);
    if (offset == mm::UartSpeedIndex)
        return std::min(before, 4);
    if (InRecords(offset, mm::OutputRecords, mm::OutputRecordSize, mm::Outputs, mm::output::Function))
        return std::min(before, 16);
    for (int byte : {mm::usercode::Digits12, mm::usercode::Digits34, mm::usercode::Digits56})
        if (InRecords(offset, mm::UserCodeRecords, mm::UserCodeRecordSize, mm::UserCodes, byte))
            return StoredDigits(before);
    for (int atLeastOne : PhoneAtLeastOne)
        if (offset == atLeastOne)
            return std::max(before, 1);
    if (In(offset, mm::VoiceBackupNumbers, mm::PhoneNumbers) || In(offset, mm::DataBackupNumbers, mm::PhoneNumbers))
        return std::min(before, 8);
    if (In(offset, mm::DataProtocols, mm::PhoneNumbers))
        return std::min(before, 4);
    if (offset == mm::DailyTestHour)
        return std::min(before, 23);
    if (offset == mm::DailyTestMinute)
        return std::min(before, 59);
    return before;
}

// A settings file with every key the modem sub-tab reads: the values it cannot
// take, and what it makes of the file.
const char* const ModemSettings = "[Communication]\r\nDir=/velor\r\nBell=2\r\nDial type=7\r\nDetect line tone=1\r\n"
                                  "Speaker=-3\r\nPhoneTab=1\r\n\r\n[Modem database]\r\n0=Default modem\r\n"
                                  "1=Hayes\r\n\r\n[Active modem]\r\nName=Hayes\r\nCommands=13\r\n";
const char* const ModemSettingsShown = "[Communication]\r\nDir=/velor\r\nBell=2\r\nDial type=0\r\nDetect line tone=1\r\n"
                                       "Speaker=0\r\nPhoneTab=1\r\n\r\n[Modem database]\r\n0=Default modem\r\n"
                                       "1=Hayes\r\n\r\n[Active modem]\r\nName=Hayes\r\nCommands=13\r\n";

} // namespace

class EditorImageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> f;

    // Shows every item of every page and checks every byte of the image, that
    // the installer access code (outside the image) only lost the digits its
    // fields cannot show, and that the settings file changed only in the
    // modem settings that could not be shown.
    void sweepAndCheck()
    {
        const std::string settings = platform::ProfilePath("q_link.ini");
        TempWinDir::write(settings, ModemSettings);
        const ImageCopy before = CopyOfImage();
        const std::uint8_t initBefore[2] = {InitInstallCode[0], InitInstallCode[1]};
        SweepPages(*f);
        for (int i = 0; i < mm::ImageSize; ++i)
            if (CfgImage[i] != Stored(i, before[i]))
                QFAIL(qPrintable(QString("byte %1: %2 became %3").arg(i).arg(before[i]).arg(CfgImage[i])));
        QCOMPARE(InitInstallCode[0], StoredBcd(initBefore[0]));
        QCOMPARE(InitInstallCode[1], StoredBcd(initBefore[1]));
        QCOMPARE(TempWinDir::read(settings), std::string(ModemSettingsShown));
    }

    void randomImage(unsigned seed)
    {
        std::mt19937 random(seed);
        for (std::uint8_t& b : CfgImage)
            b = std::uint8_t(random());
    }

private slots:
    void init() { f = std::make_unique<FormFixture>(); }
    void cleanup() { f.reset(); }

    // After start every byte is 0 but the user codes and the journal: showing
    // the pages stores the fields' minimums where 0 is out of range, and
    // nothing else.
    void clearedStartupImageGetsTheFieldMinimums()
    {
        const ImageCopy before = CopyOfImage();
        ImageChanges expected;
        for (int zone = 1; zone <= mm::Zones; ++zone) {
            expected[mm::ZoneSensitivity + zone - 1] = {0, 1};
            if (zone > 16)
                expected[mm::ZoneWiring + zone - 1] = {0, 6};
        }
        expected[mm::KeypadReturnTime] = {0, 15};
        expected[GprsRestart] = {0, 1};
        for (int keypad = 1; keypad <= mm::Keypads; ++keypad)
            expected[mm::KeypadRecords + mm::KeypadRecordSize * (keypad - 1) + mm::keypad::Partition] = {0, 1};
        for (int atLeastOne : PhoneAtLeastOne)
            expected[atLeastOne] = {0, 1};
        SweepPages(*f);
        QCOMPARE(ChangesSince(before), expected);
        QCOMPARE(InitInstallCode[0], 0x71);
        QCOMPARE(InitInstallCode[1], 0x39);
    }

    void imageOfFFBytes()
    {
        std::memset(CfgImage, 0xFF, mm::ImageSize);
        InitInstallCode[0] = InitInstallCode[1] = 0xFF;
        sweepAndCheck();
    }

    void randomImages_data()
    {
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed : {1u, 2u, 3u, 4u})
            QTest::newRow(qPrintable(QString("seed %1").arg(seed))) << seed;
    }
    void randomImages()
    {
        QFETCH(unsigned, seed);
        randomImage(seed);
        InitInstallCode[0] = std::uint8_t(seed * 0x35);
        sweepAndCheck();
    }

    // Bytes and modem settings that lie in range: showing the pages, at every
    // item and again, changes none of them.
    void bytesInRangeStayAsTheyAre()
    {
        const std::string settings = platform::ProfilePath("q_link.ini");
        TempWinDir::write(settings, ModemSettingsShown);
        randomImage(7);
        SweepPages(*f);
        const ImageCopy before = CopyOfImage();
        SweepPages(*f);
        QVERIFY(ChangesSince(before).empty());
        QCOMPARE(TempWinDir::read(settings), std::string(ModemSettingsShown));
    }
};

VELOR_QTEST_MAIN(EditorImageTest)
#include "EditorImageTest.moc"
