/*
 * Drives the GPRS page of the configuration editor through its widgets and checks the bytes those
 * widgets leave in the global CfgImage and the labels that show them back. Each record holds 16
 * bytes from offset 2048, so record n starts at 2048 + 16 × (n − 1). A few bytes from 1106 up are
 * shared by every record. Four 16-byte strings from 2176 on are edited in a modal TEditorAPN
 * dialog. Those tests queue their steps with WhileOpen before the click that opens the dialog.
 */
#include "support/EditorPageTest.h"

#include "config/CfgImage.h"
#include "support/QtTestMain.h"
#include "ui/editor/ConfigEditor.h"
#include "ui/editor/EditorAPN.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <array>
#include <cstring>
#include <functional>

namespace {

using Codes = std::array<std::uint8_t, 16>;

// Copies the 16 bytes of a stored string so that a whole string, padding included, can be compared
// at once.
Codes StringAt(int offset)
{
    Codes codes;
    std::memcpy(codes.data(), CfgImage + offset, codes.size());
    return codes;
}

// Value-initialisation zeroes every byte after the given ones, so {'a','p','n'} gives 3 letters
// and 13 zeros; the list must hold at most 16 bytes.
Codes CodesOf(std::initializer_list<std::uint8_t> first)
{
    Codes codes{};
    std::copy(first.begin(), first.end(), codes.begin());
    return codes;
}

// A string of all zero bytes reads as these 16 spaces in labels and in the edit.
const QString Spaces16(16, ' ');

// What a person does in the APN editor while it is open modally, then closes
// it with a button.
void WhileOpen(std::function<void(TEditorAPN&)> act)
{
    // The zero-delay timer fires from the event loop that runs while the dialog is open, so this
    // must be queued before the click that opens it.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<TEditorAPN*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        act(*dialog);
        // Rejecting a dialog that the action left open closes it, so the click that opened it can
        // return.
        if (dialog->isVisible())
            dialog->reject();
    });
}

// Types over the edit's text, one key per character of any alphabet.
void TypeText(TEditorAPN& d, const QString& text)
{
    // Select-all then Backspace empties the edit, so the typed text replaces the 16 padded
    // characters it opens with.
    d.Edit1->selectAll();
    QTest::keyClick(d.Edit1, Qt::Key_Backspace);
    for (QChar c : text) {
        // Key code 0 with only the text set delivers letters that have no Qt key, such as Č or Ď,
        // the same way as plain ones.
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(d.Edit1, &key);
    }
}

} // namespace

class GprsPageTest : public EditorPageTest {
    Q_OBJECT

    // Opens the string behind a caption or value label, acts, and closes.
    void editString(const char* label, std::function<void(TEditorAPN&)> act)
    {
        // The label may be a caption or a value label; Label202 and Label204 below open the same
        // string.
        WhileOpen(std::move(act));
        Click(f->find<QLabel>(label));
    }

private slots:
    void theValueLabelsReadZeroBeforeTheFirstFill()
    {
        for (const char* label : {"Label192", "Label193", "Label194", "Label195"})
            QCOMPARE(LabelText(*f, label), QString("$0000"));
    }

    void sixteenBitFieldsAreStoredHighByteFirst()
    {
        // Record 3 starts at 2080, so SpinEdit50 at record byte 10 lands on 2090–2091; 502 is
        // 0x01F6, stored as 0x01 then 0xF6.
        f->show("GPRS", 3);
        TypeInto(f->spin("SpinEdit50"), "502");
        QCOMPARE(CfgImage[2090], 0x01);
        QCOMPARE(CfgImage[2091], 0xF6);
        QCOMPARE(LabelText(*f, "Label193"), QString("$01F6"));

        const std::uint8_t record5[12] = {192, 168, 1, 20, 0x12, 0x34, 0xAB, 0xCD, 0x1F, 0x90, 0x00, 0x01};
        // Record 5 starts at 2112: bytes 0–3 are the octets, 4–5 SpinEdit51 and Label194, 6–7
        // Label195, 8–9 Label192 and 10–11 Label193.
        std::memcpy(CfgImage + 2048 + 16 * 4, record5, sizeof record5);
        f->show("GPRS", 5);
        QCOMPARE(f->spin("SpinEdit45")->Value(), 192);
        QCOMPARE(f->spin("SpinEdit48")->Value(), 20);
        QCOMPARE(f->spin("SpinEdit51")->Value(), 0x1234);
        QCOMPARE(LabelText(*f, "Label194"), QString("$1234"));
        QCOMPARE(LabelText(*f, "Label195"), QString("$ABCD"));
        QCOMPARE(LabelText(*f, "Label192"), QString("$1F90")); // port 8080
        QCOMPARE(LabelText(*f, "Label193"), QString("$0001"));
    }

    void aValueTypedBeyondTheRangeIsStoredUntilTheFieldIsLeft()
    {
        f->show("GPRS", 1);
        // 70000 is 0x11170; while the field has focus only its low 16 bits, 0x1170, reach record
        // 1's bytes 2056–2057.
        TypeInto(f->spin("SpinEdit49"), "70000");
        QCOMPARE(CfgImage[2056], 0x11);
        QCOMPARE(CfgImage[2057], 0x70);
        QCOMPARE(LabelText(*f, "Label192"), QString("$1170"));
        // Leaving the field clamps to 0xFFFF, and the label follows.
        LeaveField(f->spin("SpinEdit49"));
        QCOMPARE(CfgImage[2056], 0xFF);
        QCOMPARE(CfgImage[2057], 0xFF);
        QCOMPARE(LabelText(*f, "Label192"), QString("$FFFF"));
        // An emptied field stores zero.
        TypeInto(f->spin("SpinEdit49"), "");
        QCOMPARE(CfgImage[2056], 0x00);
        QCOMPARE(CfgImage[2057], 0x00);
    }

    void testIntervalsOfZeroMeanTwelveHours()
    {
        // Zero in byte 1106 or 1107 shows the twelve-hour text, any other value, here 1 or 255,
        // shows min.
        struct {
            int offset;
            std::uint8_t value;
            const char* label;
            const char* text;
        } cases[] = {
            {1106, 0, "Label190", "12 hod."},
            {1106, 1, "Label190", "min."},
            {1107, 0, "Label191", "12 hod."},
            {1107, 255, "Label191", "min."},
        };
        for (const auto& c : cases) {
            CfgImage[c.offset] = c.value;
            f->show("GPRS", 1);
            QCOMPARE(LabelText(*f, c.label), QString(c.text));
        }
        TypeInto(f->spin("SpinEdit53"), "");
        QCOMPARE(CfgImage[1106], 0);
        QCOMPARE(LabelText(*f, "Label190"), QString("12 hod."));
    }

    // The global bytes are the same on every record; a restart of 0 cannot be
    // shown and is stored as 1.
    void theGlobalBytesAndTheRestartMinimum()
    {
        CfgImage[1108] = 7;
        CfgImage[1109] = 0;
        // Merely showing the page turns a 0 in byte 1109 into 1, before any field is touched.
        f->show("GPRS", 2);
        QCOMPARE(CfgImage[1109], 1);
        QCOMPARE(f->spin("SpinEdit55")->Value(), 7);
        // Emptying the restart field keeps 1, while the field for byte 1108 accepts 0.
        TypeInto(f->spin("SpinEdit56"), "");
        QCOMPARE(CfgImage[1109], 1);
        TypeInto(f->spin("SpinEdit55"), "");
        QCOMPARE(CfgImage[1108], 0);
        f->show("GPRS", 8);
        QCOMPARE(f->spin("SpinEdit56")->Value(), 1);
    }

    void flagsOfARecordAreItsOwnByte()
    {
        f->show("GPRS", 2);
        const ImageCopy before = CopyOfImage();
        // Record 2's flag byte is record byte 12, 2048 + 16 + 12 = 2076; GPRS_7 moves it from 0x00
        // to 0x02 and no other byte changes.
        Click(f->box("GPRS_7"));
        QCOMPARE(ChangesSince(before), (ImageChanges{{2076, {0x00, 0x02}}}));
        // 0x81 in record 1's flag byte checks GPRS_1 and GPRS_8 and leaves GPRS_7 clear.
        CfgImage[2060] = 0x81;
        f->show("GPRS", 1);
        QVERIFY(f->box("GPRS_1")->isChecked() && f->box("GPRS_8")->isChecked());
        QVERIFY(!f->box("GPRS_7")->isChecked());
    }

    void ipOctetsOfTheShownRecord()
    {
        // Record 8 starts at 2160, so its octets go to 2160–2163 while record 1 stays zero.
        f->show("GPRS", 8);
        const char* fields[] = {"SpinEdit45", "SpinEdit46", "SpinEdit47", "SpinEdit48"};
        for (int i = 0; i < 4; ++i)
            TypeInto(f->spin(fields[i]), QString::number(10 + i));
        QCOMPARE(CfgImage[2160], 10);
        QCOMPARE(CfgImage[2163], 13);
        QCOMPARE(CfgImage[2048], 0);
    }

    void stringsShowThroughTheKeypadTableAndPasswordsMasked()
    {
        // Code 0x80 shows as Č; the zeros after the name show as spaces, filling the label to 16.
        const Codes name = CodesOf({'i', 'n', 't', 'e', 'r', 'n', 'e', 't', 0x80});
        std::memcpy(CfgImage + 2176, name.data(), 16);
        // A password shows one asterisk per stored byte, here three for a, b and 0x01.
        const Codes password = CodesOf({'a', 'b', 0x01});
        std::memcpy(CfgImage + 2192, password.data(), 16);
        f->show("GPRS", 1);
        QCOMPARE(LabelText(*f, "Label196"), QString::fromUtf8("internetČ       "));
        QCOMPARE(LabelText(*f, "Label197"), QString("***             "));
        QCOMPARE(LabelText(*f, "Label204"), Spaces16); // all zero
        QCOMPARE(LabelText(*f, "Label205"), Spaces16);
    }

    void savingStoresTheTextUpToItsFirstSpace()
    {
        struct {
            const char* typed;
            Codes stored;
        } cases[] = {
            {"internet", CodesOf({'i', 'n', 't', 'e', 'r', 'n', 'e', 't'})},
            {"", Codes{}},
            {" web", Codes{}},
            {"ab cde", CodesOf({'a', 'b'})},
            {"Čo", CodesOf({0x80, 'o'})},
            {"0123456789ABCDEF", CodesOf({'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C', 'D',
                                          'E', 'F'})},
        };
        f->show("GPRS", 1);
        for (const auto& c : cases) {
            // Presetting 0x55 makes each expected zero prove that the save wrote all 16 bytes;
            // text after the first space is dropped, and a leading space leaves nothing.
            std::memset(CfgImage + 2176, 0x55, 16);
            editString("Label181", [&](TEditorAPN& d) {
                TypeText(d, QString::fromUtf8(c.typed));
                Click(d.BitBtn_Save);
            });
            QCOMPARE(StringAt(2176), c.stored);
        }
        // The last case fills all 16 bytes, so the label needs no padding.
        QCOMPARE(LabelText(*f, "Label196"), "0123456789ABCDEF");
    }

    void aNationalLetterIsShownBackAsTyped()
    {
        f->show("GPRS", 1);
        editString("Label204", [](TEditorAPN& d) {
            TypeText(d, QString::fromUtf8("Ďuro"));
            QTest::keyClick(d.Edit1, Qt::Key_Return); // Enter saves
        });
        // Ď is stored as code 0x85 and read back through the same table, padded to 16.
        QCOMPARE(StringAt(2208), CodesOf({0x85, 'u', 'r', 'o'}));
        QCOMPARE(LabelText(*f, "Label204"), QString::fromUtf8("Ďuro            "));
        editString("Label202", [](TEditorAPN& d) { QCOMPARE(d.Edit1->text(), QString::fromUtf8("Ďuro            ")); });
    }

    void anEmptyStringOpensAsSpacesAndSavesAsZeros()
    {
        f->show("GPRS", 1);
        editString("Label196", [](TEditorAPN& d) {
            // Saving the 16 spaces stores zeros again, as the text before the first space is
            // empty.
            QCOMPARE(d.Edit1->text(), Spaces16);
            Click(d.BitBtn_Save);
        });
        QCOMPARE(StringAt(2176), Codes{});
    }

    void deleteThenCancelLeavesTheStringEmpty()
    {
        const Codes user = CodesOf({'s', 'e', 'c', 'r', 'e', 't'});
        std::memcpy(CfgImage + 2224, user.data(), 16);
        f->show("GPRS", 1);
        editString("Label203", [](TEditorAPN& d) {
            QCOMPARE(d.Edit1->echoMode(), QLineEdit::Password);
            QCOMPARE(d.Edit1->text(), QString("secret          "));
            // Delete clears the string in the image while the editor stays open.
            Click(d.BitBtn_Delete);
            QCOMPARE(d.Edit1->text(), Spaces16);
            QCOMPARE(StringAt(2224), Codes{}); // at once
            QVERIFY(d.isVisible());
            // Cancel after Delete does not bring the old bytes back.
            Click(d.Cancel);
        });
        QCOMPARE(StringAt(2224), Codes{});
        QCOMPARE(LabelText(*f, "Label205"), Spaces16);
    }

    void cancelStoresNothing()
    {
        const Codes name = CodesOf({'a', 'p', 'n'});
        std::memcpy(CfgImage + 2176, name.data(), 16);
        f->show("GPRS", 1);
        const ImageCopy before = CopyOfImage();
        editString("Label181", [](TEditorAPN& d) {
            TypeText(d, "other");
            // Escape discards the typed text, so no byte of the image changes.
            QTest::keyClick(d.Edit1, Qt::Key_Escape);
        });
        QVERIFY(ChangesSince(before).empty());
    }

    void theEditorNamesItsString()
    {
        struct {
            const char* label;
            const char* sk;
            const char* en;
            bool password;
        } cases[] = {
            {"Label181", "APN:  Názov", "APN:  Name", false},
            {"Label197", "APN:  Heslo", "APN:  Password", true},
            {"Label202", "APN užívateľ:  Názov", "APN user:  Name", false},
            {"Label205", "APN užívateľ:  Heslo", "APN user:  Password", true},
        };
        f->show("GPRS", 1);
        for (const auto& c : cases)
            editString(c.label, [&](TEditorAPN& d) {
                QCOMPARE(d.windowTitle(), Sk(c.sk, c.en));
                QCOMPARE(d.Edit1->echoMode(), c.password ? QLineEdit::Password : QLineEdit::Normal);
                QCOMPARE(d.Edit1->maxLength(), 16);
                QCOMPARE(d.BitBtn_Save->text(), Sk("Uložiť && Koniec", "Save && Stop"));
                QVERIFY(d.BitBtn_Save->isDefault());
            });
        // An editor for an offset at which none of the four strings starts gets only the bare
        // title prefix.
        TEditorAPN other(&f->form(), 2240 + 1);
        QCOMPARE(other.windowTitle(), QString("APN:  "));
    }

    void theFlagGroupOfTheEdition()
    {
        f->show("GPRS", 1);
        // Sk picks the Slovak or English argument by edition; the group's object name differs too.
        auto* group = f->find<QGroupBox>(Sk("GPRS_Config", "GroupBox13"));
        QCOMPARE(group->title(), Sk("  Konfigurácia  ", "  Configuration  "));
        QCOMPARE(f->box("GPRS_7")->text(), Sk("Inštalačný zámok (Priradenie)", "Installation LOCK (Attach)"));
        QCOMPARE(f->box("GPRS_8")->text(), Sk("Nepoužité (SRP potvrdzuje prijaté správy)", "Not used (Confirm mode)"));
        // the English edition reaches GPRS_3 last
        QCOMPARE(f->box("GPRS_2")->nextInFocusChain() == f->box("GPRS_3"), txt::slovak());
        QCOMPARE(f->box("GPRS_8")->nextInFocusChain() == f->box("GPRS_3"), !txt::slovak());

        auto* modems = f->find<QListWidget>("GPRS_ModemSupportListBox");
        // The modem list is disabled and holds only fixed lines.
        QVERIFY(!modems->isEnabled());
        QStringList lines;
        for (int i = 0; i < modems->count(); ++i)
            lines << modems->item(i)->text();
        QCOMPARE(lines, QStringList({"Modem:", "", "- Wavecom", "- Motorola g24", "- Sagem HILO"}));
    }
};

VELOR_QTEST_MAIN(GprsPageTest)
#include "GprsPageTest.moc"
