/*
 * Tests the dialog that edits a sixteen-sign number stored as eight bytes of CfgImage, two signs
 * per byte. The dialog runs modally when a page label is clicked. WhileOpen queues actions to run
 * inside that modal loop and then closes the dialog in one of four ways. The open helper builds
 * the dialog directly, so its boxes can be driven without a loop. Image copies prove that a sign
 * writes only its own nibble and that closing writes nothing.
 */
#include "PhoneFixture.h"

#include "config/CfgImage.h"
#include "config/ImageCodec.h"
#include "support/QtTestMain.h"
#include "ui/editor/PhoneNumberDlg.h"

#include <QPushButton>
#include <QTimer>

#include <cstring>
#include <functional>

namespace {

// Byte offsets of three numbers, each eight bytes long.
constexpr int Voice2 = 534;  // first byte of voice number 2
constexpr int Code = 886;    // remote access code
constexpr int Panel = 918;   // the panel's own number

// What a person does while the number dialog is open: runs inside its modal
// loop, then the dialog is closed as `close` says.
void WhileOpen(std::function<void(TPhoneNumberDlg&)> act, std::function<void(TPhoneNumberDlg&)> close)
{
    // A zero-time timer fires only once an event loop runs. That loop is the dialog's own, after
    // the label click has opened it, so queueing the timer before the click keeps the test from
    // blocking there.
    QTimer::singleShot(0, [act, close] {
        auto* dialog = qobject_cast<TPhoneNumberDlg*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        act(*dialog);
        close(*dialog);
    });
}

void PressClose(TPhoneNumberDlg& d) { QTest::mouseClick(d.CancelBtn, Qt::LeftButton); }
void PressEscape(TPhoneNumberDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }
// Return is pressed inside a sign box, not on a button.
void PressEnter(TPhoneNumberDlg& d) { QTest::keyClick(d.N[3], Qt::Key_Return); }
void CloseBox(TPhoneNumberDlg& d) { d.close(); }

QStringList Items(QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

QString Shown(const TPhoneNumberDlg& d)
{
    QString signs;
    for (QComboBox* box : d.N)
        signs += box->currentText();
    return signs;
}

} // namespace

class PhoneNumberDlgTest : public PhoneTest {
    Q_OBJECT

    std::unique_ptr<TPhoneNumberDlg> open(int offset, int kind)
    {
        // The dialog takes the byte offset plus one, the same one-based index StoreDigit takes.
        auto dialog = std::make_unique<TPhoneNumberDlg>(&f->form(), PhoneEdit{offset + 1, kind, "test"});
        dialog->show();
        return dialog;
    }

private slots:
    // Each opener hands the dialog its number, alphabet and caption; N1
    // edits the high nibble of that number's first byte.
    void openersHandTheirNumberToTheDialog()
    {
        struct {
            const char* subTab;
            int number;
            const char* label;
            int firstByte;
            const char* alphabet;
            QString caption;
        } cases[] = {
            {"LineVoiceCall", 2, "Label83", Voice2, "0123456789..:-,\"", Sk("Telefónne číslo", "Set phone number")},
            {"LinePhoneNumber", 8, "Label85", 606 + 56, "0123456789..:-,\"", Sk("Telefónne číslo", "Set phone number")},
            {"LineModem", 1, "Label83", Panel, "0123456789..W!,@", Sk("Telefónne číslo", "Set phone number")},
            {"LineModem", 1, "Label86", Code, "0123456789AbCdEF", Sk("Prístupový kód", "Set access code")},
        };
        for (const auto& c : cases) {
            ShowLine(*f, c.subTab, c.number);
            const ImageCopy before = CopyOfImage();
            QString caption;
            QStringList items;
            WhileOpen(
                [&](TPhoneNumberDlg& d) {
                    caption = d.windowTitle();
                    items = Items(d.N[15]);
                    // These run inside the modal dialog, so the caption and the items are copied
                    // out and compared after it has closed.
                    TypeChar(d.N[0], "7");
                },
                PressClose);
            Click(f->find<QLabel>(c.label));
            QCOMPARE(caption, c.caption);
            QCOMPARE(items.join(""), QString(c.alphabet));
            // "7" in N[0] sets only the high nibble of the first byte, from 0x00 to 0x70, which
            // shows which number each label opened.
            QCOMPARE(ChangesSince(before), (ImageChanges{{c.firstByte, {0x00, 0x70}}}));
        }
    }

    // The label shows the new number as soon as the dialog has closed.
    void pageLabelShowsTheNumberAfterClosing()
    {
        ShowLine(*f, "LineVoiceCall", 2);
        WhileOpen(
            [](TPhoneNumberDlg& d) {
                TypeChar(d.N[0], "5");
                TypeChar(d.N[1], ",");
            },
            PressEscape);
        Click(f->find<QLabel>("Label85"));
        // After the label click returns, the label holds "5" and "," followed by the remaining
        // fourteen signs shown as 0.
        QCOMPARE(LabelText(*f, "Label83"), QString("5,00000000000000"));
    }

    // Whichever way it closes, the dialog leaves the bytes as they were when
    // nothing was changed, a nibble 11 (the second dot) included.
    void openingAndClosingChangesNothing()
    {
        // 0x3B, 0xBB and 0xBA put the second dot, nibble 11, into the number, so a close that
        // rewrote the signs as shown would turn them into 10.
        const std::uint8_t bytes[8] = {0x12, 0x3B, 0xBB, 0xFE, 0xDC, 0xBA, 0x98, 0x76};
        std::memcpy(CfgImage + Voice2, bytes, 8);
        std::memcpy(CfgImage + Code, bytes, 8);
        std::memcpy(CfgImage + Panel, bytes, 8);
        ShowLine(*f, "LineOptions"); // stores its fields' minimums in the cleared image
        const ImageCopy before = CopyOfImage();
        // Each of the four ways of closing is tried on voice number 2, on the panel's number from
        // the modem sub-tab, and on the number Label84 opens. The image must equal the copy after
        // every round.
        for (auto close : {PressClose, PressEscape, PressEnter, CloseBox}) {
            for (const char* subTab : {"LineVoiceCall", "LineModem"}) {
                ShowLine(*f, subTab, 2);
                WhileOpen([](TPhoneNumberDlg&) {}, close);
                Click(f->find<QLabel>("Label83"));
            }
            WhileOpen([](TPhoneNumberDlg&) {}, close);
            Click(f->find<QLabel>("Label84"));
            QCOMPARE(ChangesSince(before), ImageChanges{});
        }
    }

    // The second dot shows as long as its box is not changed; either dot
    // chosen stores the first one.
    void secondDotStaysUntilItsBoxChanges()
    {
        CfgImage[Voice2] = 0x12;
        CfgImage[Voice2 + 1] = 0x3B;
        auto d = open(Voice2, PanelNumber);
        // 0x12 0x3B shows "123.", with N[3] at index 11, the second dot.
        QCOMPARE(Shown(*d).left(4), QString("123."));
        QCOMPARE(d->N[3]->currentIndex(), 11);
        // Typing into N[2] rewrites only its own nibble, so N[3]'s 11 in the same byte survives.
        TypeChar(d->N[2], "3");
        QCOMPARE(int(CfgImage[Voice2 + 1]), 0x3B);
        d->N[3]->setFocus();
        // Once N[3] itself changes, either dot stores 10. Choosing the second dot also moves the
        // box back to index 10.
        QTest::keyClick(d->N[3], Qt::Key_Up); // the first dot
        QCOMPARE(int(CfgImage[Voice2 + 1]), 0x3A);
        QTest::keyClick(d->N[3], Qt::Key_Down); // the second dot
        QCOMPARE(int(CfgImage[Voice2 + 1]), 0x3A);
        QCOMPARE(d->N[3]->currentIndex(), 10);
    }

    // Typed signs by kind: the nibble stored and what the box shows then.
    void typedSignsStoreTheirNibbles()
    {
        struct {
            int offset;
            int kind;
            const char* typed;
            int high;
            QString shown;
        } cases[] = {
            {Code, HexCode, "a", 10, "A"},   {Code, HexCode, "b", 11, "b"},   {Code, HexCode, "F", 15, "F"},
            {Code, HexCode, "x", 0, "0"},    {Code, HexCode, "", 0, "0"},     {Voice2, PanelNumber, "x", 0, "0"},
            {Voice2, PanelNumber, "0", 0, "0"}, {Voice2, PanelNumber, "", 0, "0"}, {Voice2, PanelNumber, "\"", 15, "\""},
            {Voice2, PanelNumber, ":", 12, ":"}, {Voice2, PanelNumber, "W", 0, "0"}, {Panel, ModemNumber, "W", 12, "W"},
            {Panel, ModemNumber, "w", 12, "W"}, {Panel, ModemNumber, ":", 0, "0"}, {Panel, ModemNumber, "@", 15, "@"},
        };
        for (const auto& c : cases) {
            // 0x97 is set before each case, so the low nibble 7 shows that only the high nibble
            // was written. For example "a" gives 0xA7 and shows as "A", while an empty or foreign
            // sign stores 0.
            CfgImage[c.offset] = 0x97;
            auto d = open(c.offset, c.kind);
            TypeChar(d->N[0], c.typed);
            QCOMPARE(int(CfgImage[c.offset]), c.high << 4 | 0x07);
            QCOMPARE(d->N[0]->currentText(), c.shown);
        }
    }

    void firstAndLastBoxTouchOnlyTheirNibbles()
    {
        std::memset(CfgImage + Voice2, 0x99, 8);
        auto d = open(Voice2, PanelNumber);
        const ImageCopy before = CopyOfImage();
        TypeChar(d->N[0], "1");
        TypeChar(d->N[15], "-");
        // "-" is sign 13 of the alphabet, so byte 7's low nibble goes from 9 to 13, that is 0x99
        // to 0x9D.
        QCOMPARE(ChangesSince(before), (ImageChanges{{Voice2, {0x99, 0x19}}, {Voice2 + 7, {0x99, 0x9D}}}));
        QCOMPARE(Shown(*d), QString("1999999999999999").replace(15, 1, "-"));
    }

    void legendsExplainTheSignsOfTheKind()
    {
        struct {
            int kind;
            QStringList texts;
        } cases[] = {
            {PanelNumber,
             {Sk(". (Koniec)", ". (End)"), Sk(": (pauza 100 ms)", ": (pause 100 ms)"),
              Sk("- (pauza 1 sec.)", "- (pause 1 sec.)"), Sk(", (pauza 3 sec.)", ", (pause 3 sec.)"),
              Sk("\" (pauza 6 sec.)", "\" (pause 6 sec.)")}},
            {7,
             {Sk(". (Koniec)", ". (End)"), Sk(": (pauza 100 ms)", ": (pause 100 ms)"),
              Sk("- (pauza 1 sec.)", "- (pause 1 sec.)"), Sk(", (pauza 3 sec.)", ", (pause 3 sec.)"),
              Sk("\" (pauza 6 sec.)", "\" (pause 6 sec.)")}},
            {ModemNumber,
             {Sk(". (Nepoužité)", ". (Not used)"), Sk("W (Čaká oznam.tón)", "W (Wait dial tone)"),
              Sk("! (Hook)", "! (Hook flash)"), Sk(", (pauza)", ", (pause)"), Sk("@ (Čaká 5 sec.)", "@ (Wait 5 sec.)")}},
            {HexCode, {}},
        };
        for (const auto& c : cases) {
            auto d = open(Voice2, c.kind);
            for (int i = 0; i < 5; ++i) {
                // There are five legend labels; HexCode has no pause signs, so all five are hidden
                // for it.
                QCOMPARE(d->Label[i]->isVisible(), !c.texts.empty());
                if (!c.texts.empty())
                    QCOMPARE(d->Label[i]->text(), c.texts[i]);
            }
        }
        auto d = open(Voice2, PanelNumber);
        QCOMPARE(d->CancelBtn->text(), Sk("Ukončiť", "Close"));
    }
};

VELOR_QTEST_MAIN(PhoneNumberDlgTest)
#include "PhoneNumberDlgTest.moc"
