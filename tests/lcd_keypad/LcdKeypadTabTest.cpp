// The " LCD Klávesnica " tab offscreen, as an installer uses it: the process
// selector and its questions, the keypad selector, the options, the bank
// buttons, the names grid and the name editor, checked against the banks.
#include "TabActions.h"
#include "support/EditorPageTest.h"

#include "config/CfgImage.h"
#include "config/KeypadCharTable.h"
#include "link/LinkState.h"
#include "platform/qt/AnsiString.h"
#include "platform/qt/ClickLabel.h"
#include "platform/qt/ExtPageControl.h"
#include "platform/qt/Shell.h"
#include "support/QtTestMain.h"
#include "ui/lcd/LcdKeypadTab.h"
#include "ui/lcd/NameEditorDlg.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <cstring>
#include <functional>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies all mm::BankSize bytes of keypad k's name bank, so a snapshot taken before an action
// still holds the old bytes after the action.
Bytes Bank(int k) { return Bytes(nameBank(k), nameBank(k) + mm::BankSize); }

// Slot n starts mm::KeypadNameSize * n bytes into the bank. editorSavesClearsAndCancels writes at
// 16 * 52 and reads the bytes back through Slot(2, 52), so the two agree only while KeypadNameSize
// is 16.
Bytes Slot(int keypad, int slot)
{
    const std::uint8_t* s = nameBank(keypad) + mm::KeypadNameSize * slot;
    return Bytes(s, s + mm::KeypadNameSize);
}

// Converts the UTF-8 name to the ANSI code page, then pads it with NULs or cuts it to exactly one
// slot. An empty name leaves an all-NUL slot. The std::string keeps any embedded NUL, so bytes
// after one are stored too.
void SetSlot(int keypad, int slot, const std::string& utf8)
{
    std::string ansi = platform::AnsiFromUtf8(utf8);
    ansi.resize(mm::KeypadNameSize, '\0');
    std::memcpy(nameBank(keypad) + mm::KeypadNameSize * slot, ansi.data(), mm::KeypadNameSize);
}

// Keypad codes as the grid shows them.
QString Shown(const QByteArray& codes)
{
    // Decodes each keypad code with DecodeKeypadChar and converts the result from ANSI, which
    // gives the text a grid label is expected to show for those bytes.
    std::string ansi;
    for (char c : codes)
        ansi += char(DecodeKeypadChar(std::uint8_t(c)));
    return platform::FromAnsi(ansi);
}

} // namespace

// Each test gets a new FormFixture from init, so no test sees banks or link state left by another
// test.
class LcdKeypadTabTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> f;
    // Counts the beeps since init. Tests compare it with the number of bank buttons pressed, or of
    // clears and saves made in the name editor.
    int beeps = 0;

    TForm1& form() { return f->form(); }
    LcdKeypadTab* tab() { return form().TabSheet5; }
    LocalLinkState& link() { return form().Link; }

    // The tab entered with a sub-page shown, at a keypad.
    void Enter(QWidget* LcdKeypadTab::*page, int keypad = 1)
    {
        form().ExtPageControl1->SetActivePage(tab());
        tab()->ExtPageControl6->SetActivePage(tab()->*page);
        SetKeypad(keypad);
    }

    // Steps the spin one keypad at a time, as arrow clicks would. Going from 1 to 3 therefore
    // shows keypad 2 on the way.
    void SetKeypad(int keypad)
    {
        while (tab()->SpinEdit37->Value() < keypad)
            tab()->SpinEdit37->StepUp();
        while (tab()->SpinEdit37->Value() > keypad)
            tab()->SpinEdit37->StepDown();
    }

    // Selects the whole edit text first, so the typed letters replace it rather than being
    // appended.
    void Choose(const QString& typed)
    {
        QLineEdit* edit = tab()->ComboBox8->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, typed);
    }

    QString Text(const QString& label) { return f->find<QLabel>(label)->text(); }

    // A failing QVERIFY here returns only from this helper. The failure is still recorded, but the
    // calling test goes on to its later checks.
    void Edit(const QString& label, const std::function<void(TNameEditorDlg&)>& act)
    {
        QVERIFY(EditName(f->find<ClickLabel>(label), act));
    }

private slots:
    // The beep hook captures this. It stays in place until cleanup removes it.
    void init()
    {
        f = std::make_unique<FormFixture>();
        QVERIFY(ShowWindow(*f));
        form().Timer1->stop(); // the link stays where the handlers put it
        beeps = 0;
        platform::SetBeepHook([this] { ++beeps; });
        StartupReset();
    }
    // The hook is removed before the form is destroyed, so nothing that beeps during teardown
    // reaches the counter.
    void cleanup()
    {
        platform::SetBeepHook({});
        f.reset();
    }

    // --- the process selector

    void writeStartsOnlyAfterTwoOks_data()
    {
        // first and second are the answers to the two questions. state is the LinkState expected
        // afterwards, and questions is how many boxes appear. Cancelling at the first question
        // means the second is never asked, so that row's 0 is never used.
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("questions");
        QTest::newRow("cancel at the first") << int(platform::MsgResult::Cancel) << 0 << 300 << 1;
        QTest::newRow("cancel at the second") << int(platform::MsgResult::Ok) << int(platform::MsgResult::Cancel) << 300 << 2;
        QTest::newRow("both answered OK") << int(platform::MsgResult::Ok) << int(platform::MsgResult::Ok) << 500 << 2;
    }
    void writeStartsOnlyAfterTwoOks()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, state);
        QFETCH(int, questions);
        Enter(&LcdKeypadTab::Names, 2);
        // Answers are handed out in the order the boxes are shown.
        f->boxes.next = {platform::MsgResult(first), platform::MsgResult(second)};
        // setCurrentIndex does not emit activated. The signal is emitted by hand, so the tab
        // reacts as it would to a user picking item 2.
        tab()->ComboBox8->setCurrentIndex(2);
        emit tab()->ComboBox8->activated(2);

        // LinkMode is 4 whatever the answers. Only LinkState tells a started write (500) from a
        // cancelled one (300).
        QCOMPARE(link().LinkMode, 4);
        QCOMPARE(link().LinkState, state);
        QCOMPARE(link().KeypadNumber, 2);
        // After a cancel, the combo goes back to the communication item, which matches state 300.
        QCOMPARE(tab()->ComboBox8->currentText(),
                 state == 500 ? Sk("Uloženie konfigurácie", "Write new configuration") : Sk("Komunikácia", "Communication"));
        QCOMPARE(f->boxes.shown.size(), questions);
        QCOMPARE(f->boxes.shown[0].text, Sk("Zapísať novú konfiguráciu ?", "Send & SAVE new configuration ?"));
        QCOMPARE(f->boxes.shown[0].title, Sk("Príkaz na zápis", "Keypad communication"));
        // Cancel is the default button of the first question, so pressing Enter at once does not
        // start a write.
        QCOMPARE(f->boxes.shown[0].defaultButton, platform::MsgResult::Cancel);
        if (questions == 2) {
            QCOMPARE(f->boxes.shown[1].text,
                     Sk("Naozaj zapísať novú konfiguráciu ?!", "Now you change system configuration ?!"));
            QCOMPARE(f->boxes.shown[1].title, Sk("Potvrdenie príkazu", "Confirm command again"));
        }
    }

    void typedFirstLettersFollowTheEdition_data()
    {
        // sk and en hold the state expected in each edition, because the item texts and their
        // first letters differ by language. Rows "k" and "x" end at 300 in both editions.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("sk");
        QTest::addColumn<int>("en");
        QTest::newRow("n") << "n" << 400 << 300;
        QTest::newRow("R") << "R" << 400 << 400;
        QTest::newRow("u") << "u" << 500 << 300;
        QTest::newRow("w") << "w" << 500 << 500;
        QTest::newRow("k") << "k" << 300 << 300;
        QTest::newRow("x") << "x" << 300 << 300;
    }
    void typedFirstLettersFollowTheEdition()
    {
        QFETCH(QString, typed);
        QFETCH(int, sk);
        QFETCH(int, en);
        Enter(&LcdKeypadTab::Names, 3);
        // 401 is a value that no row expects, so every row proves that the typed letter set the
        // state.
        link().LinkState = 401;
        Choose(typed);
        const int state = txt::slovak() ? sk : en;
        QCOMPARE(link().LinkState, state);
        QCOMPARE(link().KeypadNumber, 3);
        // Item index is (state - 300) / 100, so 300, 400 and 500 map to items 0, 1 and 2.
        QCOMPARE(tab()->ComboBox8->currentIndex(), (state - 300) / 100);
        QCOMPARE(tab()->ComboBox8->currentText(), tab()->ComboBox8->itemText((state - 300) / 100));
    }

    // Starts a read on keypad 1, then shows keypad 3. The grid shows keypad 3's names while the
    // link keeps keypad 1 and state 400.
    void anotherKeypadShownDuringAReadKeepsTheReadsKeypad()
    {
        SetSlot(1, 0, "Front door");
        SetSlot(3, 0, "Garage");
        Enter(&LcdKeypadTab::Names, 1);
        Choose("r");
        QCOMPARE(link().LinkState, 400);
        SetKeypad(3);
        QCOMPARE(Text("Label119"), QString("Garage"));
        QCOMPARE(link().KeypadNumber, 1);
        QCOMPARE(link().LinkState, 400);
    }

    // --- options

    void optionsShowTheDefaultAndTheClearedImage_data()
    {
        QTest::addColumn<bool>("byDefault");
        QTest::addColumn<QStringList>("labels"); // Label158, 156, 162, 164, 165
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("address");
        QTest::newRow("default image")
            << true
            << QStringList{Sk("= Anglicky", "= English"), Sk("= Auto / Vypnuté", "= Auto / OFF"),
                           Sk("= Vysoká", "= High"), Sk("= Vysoká", "= High"), Sk("= Vysoká", "= High")}
            << true << "A";
        QTest::newRow("never set")
            << false
            << QStringList{Sk("= Anglicky", "= English"), Sk("= Vždy Vypnuté", "= Always Off"),
                           Sk("= Nízka", "= Low"), Sk("= Nízka", "= Low"), Sk("= Nízka", "= Low")}
            << false << "0";
    }
    void optionsShowTheDefaultAndTheClearedImage()
    {
        QFETCH(bool, byDefault);
        QFETCH(QStringList, labels);
        QFETCH(bool, checked);
        QFETCH(QString, address);
        // The default button lives on the Func page, so that page is shown first and keypad 3 is
        // picked from the Options page afterwards.
        Enter(&LcdKeypadTab::Func, 1);
        if (byDefault)
            f->find<QPushButton>("BitBtn13")->click(); // "Definovaná Klávesnica_3"
        // Bank 1 is all zero in both rows, so the default button changes only keypad 3.
        QCOMPARE(Bank(1), Bytes(mm::BankSize, 0));
        const Bytes bank3 = Bank(3);

        tab()->ExtPageControl6->SetActivePage(tab()->Options);
        // The keypad is switched after the Options page is shown, so the labels and boxes are
        // filled from keypad 3's bank.
        SetKeypad(3);
        const QStringList names{"Label158", "Label156", "Label162", "Label164", "Label165"};
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(Text(names[i]), labels[i]);
        for (const char* box : {"CheckBox37", "CheckBox38", "CheckBox39"})
            QCOMPARE(f->box(box)->isChecked(), checked);
        QCOMPARE(tab()->ComboBox9->currentText(), address);
        QCOMPARE(Bank(3), bank3); // showing stores nothing new
    }

    void eachOptionStoresItsBitsAndKeepsTheOthers()
    {
        nameBank(2)[mm::KeypadLanguageAddress] = 0x0E; // bits 1..3 are not the page's
        Enter(&LcdKeypadTab::Options, 2);
        std::uint8_t& a = nameBank(2)[mm::KeypadLanguageAddress];
        std::uint8_t& b = nameBank(2)[mm::KeypadLightSound];

        // ComboBox9 sets the high nibble of the language byte and keeps the low bits. From 0x0E,
        // "b" gives 0xBE. "B" gives the same value, so case does not matter. "G" is not a hex
        // digit, so it clears the nibble and the combo shows "0". An empty entry also leaves the
        // nibble at 0.
        TypeChar(tab()->ComboBox9, "b");
        QCOMPARE(int(a), 0xBE);
        QCOMPARE(tab()->ComboBox9->currentText(), QString("b"));
        TypeChar(tab()->ComboBox9, "B");
        QCOMPARE(int(a), 0xBE);
        TypeChar(tab()->ComboBox9, "G");
        QCOMPARE(int(a), 0x0E);
        QCOMPARE(tab()->ComboBox9->currentText(), QString("0"));
        TypeChar(tab()->ComboBox9, "7");
        TypeChar(tab()->ComboBox9, "");
        QCOMPARE(int(a), 0x0E);

        // SpinEdit39 sets only bit 0 of the language byte, so 0x0E becomes 0x0F.
        TypeInto(f->spin("SpinEdit39"), "1");
        QCOMPARE(int(a), 0x0F);
        QCOMPARE(Text("Label158"), Sk("= Národne", "= National"));

        // SpinEdit38 holds the low two bits of the light/sound byte: 3 gives 0x03 and an empty
        // field gives 0x00.
        TypeInto(f->spin("SpinEdit38"), "3");
        QCOMPARE(int(b), 0x03);
        QCOMPARE(Text("Label156"), Sk("= Auto / Tlmené", "= Auto / Low"));
        TypeInto(f->spin("SpinEdit38"), "");
        QCOMPARE(int(b), 0x00);
        QCOMPARE(Text("Label156"), Sk("= Vždy Vypnuté", "= Always Off"));

        // Each remaining control sets one bit of the light/sound byte. 0x10 + 0x80 + 0x40 + 0x08 +
        // 0x04 + 0x20 = 0xFC, with the low two bits still clear from the emptied SpinEdit38.
        const struct {
            const char* control;
            int bit;
        } bits[] = {{"SpinEdit40", 0x10}, {"SpinEdit41", 0x80}, {"SpinEdit42", 0x40},
                    {"CheckBox37", 0x08}, {"CheckBox38", 0x04}, {"CheckBox39", 0x20}};
        for (const auto& c : bits) {
            if (QString(c.control).startsWith("Spin"))
                TypeInto(f->spin(c.control), "1");
            else
                Click(f->box(c.control));
            QVERIFY2(b & c.bit, c.control);
        }
        QCOMPARE(int(b), 0xFC);
        QCOMPARE(Text("Label162"), Sk("= Vysoká", "= High"));

        // shown again, from another keypad and back: the bytes stay as they are
        SetKeypad(1);
        SetKeypad(2);
        QCOMPARE(int(a), 0x0F);
        QCOMPARE(int(b), 0xFC);
    }

    // --- bank buttons

    void bankButtonsBeepAndActOnTheSelectedKeypad()
    {
        // Fills the data part of bank k with 0x10 * k (0x10 to 0x40), so every copy or swap can be
        // recognised by its bytes.
        for (int k = 1; k <= 4; ++k)
            std::memset(nameBank(k), 0x10 * k, mm::BankDataSize);
        Enter(&LcdKeypadTab::Func, 2);
        const Bytes two = Bank(2), four = Bank(4);

        const struct {
            const char* button;
            const char* sk;
            const char* en;
        } withItself[] = {{"BitBtn4", "Kópia do Klavesnice_2", "Copy to Keypad_2"},
                          {"BitBtn8", "Výmena s Klávesnicou_2", "Change with Keypad_2"}};
        for (const auto& c : withItself) {
            QCOMPARE(f->find<QPushButton>(c.button)->text(), Sk(c.sk, c.en));
            f->find<QPushButton>(c.button)->click();
        }
        QCOMPARE(Bank(2), two);
        QCOMPARE(beeps, 2);

        f->find<QPushButton>("BitBtn10")->click(); // swap with keypad 4
        QCOMPARE(Bank(2), four);
        QCOMPARE(Bank(4), two);
        // Bank 2 already holds keypad 4's data after the swap, so keypad 1 receives that data.
        f->find<QPushButton>("BitBtn3")->click(); // copy to keypad 1
        QCOMPARE(Bank(1), four);
        QCOMPARE(f->find<QPushButton>("BitBtn14")->text(), Sk("Definovaná Klávesnica_4", "Set Default Keypad_4"));
        f->find<QPushButton>("BitBtn14")->click();
        // Setting the default on keypad 4 writes 0xFE to its light/sound byte.
        QCOMPARE(int(nameBank(4)[mm::KeypadLightSound]), 0xFE);
        QCOMPARE(Bank(2), four); // the default acts on its own keypad only
        // Five clicks give five beeps, including the two that changed nothing.
        QCOMPARE(beeps, 5);
    }

    // --- names

    void gridShowsTheItemsOfEachSubTab()
    {
        // Every one of the 64 slots gets its own name. The & and <b> show that a name reaches the
        // label unchanged.
        for (int slot = 0; slot < 64; ++slot)
            SetSlot(2, slot, std::string("N").append(std::to_string(slot)).append(" & Co <b>"));
        // Slot 3 is left empty, and the grid shows it as "?" padded with spaces (Label122). Slot 4
        // has bytes after a NUL, and the grid shows only the part before it (Label123).
        SetSlot(2, 3, "");
        SetSlot(2, 4, std::string("Hall\0Kitchen", 12));
        Enter(&LcdKeypadTab::Names, 2);

        const struct {
            QWidget* LcdKeypadTab::*tab;
            int base;
            int items;
        } tabs[] = {{&LcdKeypadTab::PartName, 48, 8}, {&LcdKeypadTab::OutName, 56, 8},
                    {&LcdKeypadTab::UserName, 24, 24}, {&LcdKeypadTab::ZoneName, 0, 24}};
        for (const auto& t : tabs) {
            tab()->ExtPageControl7->SetActivePage(tab()->*t.tab);
            for (int item = 0; item < 24; ++item) {
                // Rows 1 to 12 use number labels 107 to 118, and rows 13 to 24 use 131 to 142.
                // Each name label is its number label plus 12. For example, user 18 is item 17,
                // which uses Label136 and Label148.
                const int number = item < 12 ? 107 + item : 131 + item - 12;
                auto* numberLabel = f->find<ClickLabel>(QString("Label%1").arg(number));
                auto* nameLabel = f->find<ClickLabel>(QString("Label%1").arg(number + 12));
                const bool shown = item < t.items;
                QCOMPARE(numberLabel->isVisible(), shown);
                QCOMPARE(nameLabel->isVisible(), shown);
                if (!shown)
                    continue;
                QCOMPARE(numberLabel->text(), QString("%1:").arg(item + 1));
                // Two columns. Left names start at x 60 with their numbers ending at 50; right
                // names start at 410 with their numbers ending at 400. Rows are 20 px apart from y
                // 10.
                QCOMPARE(nameLabel->x(), item < 12 ? 60 : 410);
                QCOMPARE(numberLabel->geometry().right() + 1, item < 12 ? 50 : 400);
                QCOMPARE(nameLabel->y(), 10 + 20 * (item % 12));
                // Slots 3 and 4 hold the special names. They fall in the zone sub-tab only and are
                // checked after the loop.
                if (t.base + item != 3 && t.base + item != 4)
                    QCOMPARE(nameLabel->text(), QString("N%1 & Co <b>").arg(t.base + item));
            }
        }
        // The zone sub-tab is the last one shown, so Label122 and Label123 are zone rows 4 and 5,
        // which hold slots 3 and 4.
        QCOMPARE(Text("Label122"), QString("?               "));
        QCOMPARE(Text("Label123"), QString("Hall"));
    }

    void editorSavesClearsAndCancels_data()
    {
        QTest::addColumn<QByteArray>("stored");   // the slot before
        QTest::addColumn<QString>("shown");       // in the editor
        QTest::addColumn<QString>("actions");     // c: clear, t<text>: type over, enter, esc
        QTest::addColumn<QByteArray>("expected"); // the slot after
        const QByteArray zeros(16, '\0');
        // An unnamed slot saved with Enter becomes "?" followed by 15 spaces.
        const QByteArray question = QByteArray("?") + QByteArray(15, ' ');
        QTest::newRow("unnamed, Enter at once") << zeros << "?" << "enter" << question;
        // A clear takes effect on the slot at once, and Esc afterwards does not restore "Porch".
        QTest::newRow("clear, then cancel") << QByteArray("Porch").leftJustified(16, '\0') << "Porch" << "c esc"
                                            << zeros;
        QTest::newRow("clear, then save the question mark") << QByteArray("Porch").leftJustified(16, '\0')
                                                            << "Porch" << "c enter" << question;
        // The "t" action with no text empties the field, and Enter then stores 16 NULs.
        QTest::newRow("question mark deleted") << zeros << "?" << "t enter" << zeros;
        // A leading NUL shows as "?" and the display stops at the next NUL. Esc leaves all 16
        // stored bytes as they were.
        QTest::newRow("first byte 0, later bytes") << QByteArray("\0AB\0CD", 6).leftJustified(16, '\0') << "?AB"
                                                   << "esc" << QByteArray("\0AB\0CD", 6).leftJustified(16, '\0');
        // Saving pads the name with spaces, not with the NULs it had before.
        QTest::newRow("five letters and zeros") << QByteArray("Salon").leftJustified(16, '\0') << "Salon" << "enter"
                                                << QByteArray("Salon").leftJustified(16, ' ');
        // The stored bytes are keypad codes, which Shown decodes back for the grid check at the
        // end.
        QTest::newRow("national letters") << zeros << "?" << "tČiernaß‰ enter"
                                          << QByteArray("\x80ierna\xE1\xAC").leftJustified(16, ' ');
        QTest::newRow("a letter Windows-1250 lacks is dropped") << zeros << "?" << "tA中B enter"
                                                                 << QByteArray("AB").leftJustified(16, ' ');
    }
    void editorSavesClearsAndCancels()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        QFETCH(QString, actions);
        QFETCH(QByteArray, expected);
        // Partition 5 is slot 48 + 4 = 52.
        std::memcpy(nameBank(2) + 16 * 52, stored.data(), 16); // partition 5
        // Only keypad 2 is edited, so banks 1 and 3 must come out unchanged.
        const Bytes bank1 = Bank(1), bank3 = Bank(3);
        Enter(&LcdKeypadTab::Names, 2);
        tab()->ExtPageControl7->SetActivePage(tab()->PartName);

        QString caption;
        // Label111 is the number label of row 5 (107 + 4). The caption is copied out because a
        // failing QCOMPARE inside the lambda returns only from the lambda.
        Edit("Label111", [&](TNameEditorDlg& d) {
            caption = d.windowTitle();
            QCOMPARE(d.Edit1->text(), shown);
            for (const QString& action : actions.split(' ')) {
                if (action == "c")
                    d.BitBtn1->click();
                else if (action.startsWith('t')) {
                    // Select-all and Backspace empty the field before TypeText, so the row's text
                    // replaces the old name.
                    d.Edit1->selectAll();
                    QTest::keyClick(d.Edit1, Qt::Key_Backspace);
                    TypeText(d.Edit1, action.mid(1));
                } else if (action == "enter")
                    QTest::keyClick(d.Edit1, Qt::Key_Return);
                else if (action == "esc")
                    QTest::keyClick(&d, Qt::Key_Escape);
            }
        });
        QCOMPARE(caption, Sk("Názov:  Skupina 5", "Name:  Partition 5"));
        QCOMPARE(Slot(2, 52), Bytes(expected.begin(), expected.end()));
        QCOMPARE(Bank(1), bank1);
        QCOMPARE(Bank(3), bank3);
        const QStringList done = actions.split(' ');
        // Each clear and each Enter beeps once. Esc adds nothing.
        QCOMPARE(beeps, int(done.count("c") + done.count("enter")));
        // the grid is rebuilt from the bank however the editor closed
        QCOMPARE(Text("Label123"), expected[0] == '\0' ? QString("?               ") : Shown(expected));
    }

    void clickOnANumberEditsItsItemInTheKeypadShown()
    {
        // User 18 is slot 24 + 17.
        SetSlot(4, 24 + 17, "Novak");
        Enter(&LcdKeypadTab::Names, 4);
        tab()->ExtPageControl7->SetActivePage(tab()->UserName);
        Edit("Label136", [](TNameEditorDlg& d) { // number of user 18
            QCOMPARE(d.windowTitle(), Sk("Názov:  Užívateľ 18", "Name:  User 18"));
            QCOMPARE(d.Edit1->text(), QString("Novak"));
            // The typed letters are appended to the shown "Novak". The save pads the result to 16
            // with spaces, which the label then shows.
            QTest::keyClicks(d.Edit1, "ova");
            QTest::keyClick(d.Edit1, Qt::Key_Return);
        });
        QCOMPARE(Text("Label148"), QString("Novakova        "));
    }
};

VELOR_QTEST_MAIN(LcdKeypadTabTest)
#include "LcdKeypadTabTest.moc"
