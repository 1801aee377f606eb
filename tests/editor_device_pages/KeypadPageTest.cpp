/*
 * Drives the keypad page of the configuration editor through its widgets and checks every edit
 * against the raw bytes of CfgImage. Each keypad has a record: byte 0 is its partition, byte 1 its
 * GoTo mask and byte 2 its options. Keypads share address bytes in pairs, one nibble each, and
 * three global bytes serve all keypads. Each test writes bytes, shows a keypad with f->show, then
 * reads or clicks widgets and reads the bytes back.
 */
#include "support/EditorPageTest.h"
#include "config/CfgImage.h"
#include "support/QtTestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

namespace {

// Offset of a keypad's record, counting keypads from 1: keypad 1 starts at KeypadRecords and
// keypad 3 starts two record sizes further on.
int Record(int keypad) { return mm::KeypadRecords + mm::KeypadRecordSize * (keypad - 1); }

// The page has one address combo box, and it edits whichever keypad is shown; an empty text acts
// as a backspace.
void TypeAddress(FormFixture& f, const QString& text) { TypeChar(f.find<QComboBox>("ComboBox2"), text); }

} // namespace

class KeypadPageTest : public EditorPageTest {
    Q_OBJECT

private slots:
    // Each row pairs a stored partition byte with the value the field shows; bytes outside 1..8
    // are pulled into that range.
    void assignedPartitionIsStoredAsShown_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("cleared image") << 0 << 1;
        QTest::newRow("in range") << 5 << 5;
        QTest::newRow("above 8") << 9 << 8;
        QTest::newRow("255") << 255 << 8;
    }
    // The page clamps the partition when it is shown and writes the clamped value back, so the
    // field and the byte must both end at shown. For example, 255 becomes 8 in both.
    void assignedPartitionIsStoredAsShown()
    {
        QFETCH(int, stored);
        QFETCH(int, shown);
        CfgImage[Record(3)] = std::uint8_t(stored);
        f->show("Keypad", 3);
        QCOMPARE(f->spin("SpinEdit11")->Text(), QString::number(shown));
        QCOMPARE(int(CfgImage[Record(3)]), shown);
    }

    // The spin field's editor is read-only, so the partition can change only by stepping; one step
    // up on keypad 2 leaves 2 in its byte.
    void partitionFieldCanOnlyBeStepped()
    {
        f->show("Keypad", 2);
        TSpinEdit* field = f->spin("SpinEdit11");
        QVERIFY(field->editor()->isReadOnly());
        field->StepUp();
        QCOMPARE(int(CfgImage[Record(2)]), 2);
    }

    // In the GoTo byte, GoTo n sits at bit 8 - n, so GoTo 1 is 0x80 and GoTo 8 is 0x01.
    void boxesShowAndComposeTheirBytes()
    {
        CfgImage[Record(4) + 1] = 0x81; // GoTo 1 and GoTo 8
        CfgImage[Record(4) + 2] = 0x24; // options bits 5 and 2
        f->show("Keypad", 4);
        QVERIFY(f->box("CheckBox25")->isChecked());
        QVERIFY(f->box("CheckBox43")->isChecked());
        QVERIFY(!f->box("CheckBox28")->isChecked());
        QVERIFY(f->box("CheckBox31")->isChecked());
        QVERIFY(f->box("CheckBox34")->isChecked());
        // Showing the page must not rewrite the bytes it only displays.
        QCOMPARE(int(CfgImage[Record(4) + 1]), 0x81);
        QCOMPARE(int(CfgImage[Record(4) + 2]), 0x24);

        f->box("CheckBox40")->click(); // GoTo 5 is bit 3
        f->box("CheckBox29")->click(); // first option is bit 7
        // Each click sets one more bit: 0x81 | 0x08 gives 0x89, and 0x24 | 0x80 gives 0xA4.
        QCOMPARE(int(CfgImage[Record(4) + 1]), 0x89);
        QCOMPARE(int(CfgImage[Record(4) + 2]), 0xA4);
    }

    // Keypads 1 and 2 share KeypadAddresses, with keypad 1 in the high nibble; keypads 3 and 4
    // share the next byte, with keypad 3 high. Typing keeps the partner's nibble: 3 then A gives
    // 0x3A, and retyping keypad 2 as 5 replaces only the low nibble, giving 0x35.
    void addressesShareTheirBytesByNibble()
    {
        f->show("Keypad", 1);
        TypeAddress(*f, "3");
        f->show("Keypad", 2);
        TypeAddress(*f, "A");
        QCOMPARE(int(CfgImage[mm::KeypadAddresses]), 0x3A);
        TypeAddress(*f, "5");
        QCOMPARE(int(CfgImage[mm::KeypadAddresses]), 0x35);
        f->show("Keypad", 4);
        TypeAddress(*f, "E");
        f->show("Keypad", 3);
        TypeAddress(*f, "7");
        QCOMPARE(int(CfgImage[mm::KeypadAddresses + 1]), 0x7E);

        // Showing a keypad again reads its nibble back into the combo box; keypad 4's E is item
        // 14.
        f->show("Keypad", 1);
        QCOMPARE(f->find<QComboBox>("ComboBox2")->currentText(), QString("3"));
        f->show("Keypad", 4);
        QCOMPARE(f->find<QComboBox>("ComboBox2")->currentIndex(), 14);
    }

    // Hex letters match in either case and appear in the list's own spelling, where b and d are
    // small. Any other text, and a backspace, selects item 0.
    void typedAddressTakesItsItem_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("address");
        QTest::newRow("digit") << "9" << "9" << 9;
        QTest::newRow("small c") << "c" << "C" << 12;
        QTest::newRow("small a") << "a" << "A" << 10;
        QTest::newRow("capital B") << "B" << "b" << 11;
        QTest::newRow("capital D") << "D" << "d" << 13;
        QTest::newRow("small f") << "f" << "F" << 15;
        QTest::newRow("other letter") << "x" << "0" << 0;
        QTest::newRow("zero") << "0" << "0" << 0;
        QTest::newRow("sign") << "+" << "0" << 0;
        QTest::newRow("cleared") << "" << "0" << 0;
    }
    void typedAddressTakesItsItem()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, address);
        // Keypad 4's low nibble 6 is preset to show that keypad 3 replaces only the high nibble:
        // typing c stores 12 << 4 | 6 = 0xC6.
        CfgImage[mm::KeypadAddresses + 1] = 0x46;
        f->show("Keypad", 3);
        TypeAddress(*f, typed);
        auto* box = f->find<QComboBox>("ComboBox2");
        QCOMPARE(box->currentText(), shown);
        QCOMPARE(box->currentIndex(), address);
        QCOMPARE(int(CfgImage[mm::KeypadAddresses + 1]), address << 4 | 0x6);
    }

    void pickedAddressIsStored()
    {
        f->show("Keypad", 2);
        auto* box = f->find<QComboBox>("ComboBox2");
        // setCurrentIndex on its own does not emit activated, so the test raises that signal by
        // hand to reach the page's handler.
        box->setCurrentIndex(11);
        emit box->activated(11); // what picking from the list raises
        // Item 11 lands in keypad 2's low nibble; the expected 0x0B also assumes keypad 1's nibble
        // is 0.
        QCOMPARE(int(CfgImage[mm::KeypadAddresses]), 0x0B);
    }

    // The three global bytes must read the same on every keypad, including 0 and 255, and a
    // cleared field stores 0.
    void sharedTimesAreTheSameForEveryKeypad()
    {
        CfgImage[mm::KeypadPowerRestoreTime] = 30;
        CfgImage[mm::KeypadTamperSensitivity] = 255;
        CfgImage[mm::KeypadAddressSensitivity] = 0;
        for (int k = 1; k <= 4; ++k) {
            f->show("Keypad", k);
            QCOMPARE(f->spin("SpinEdit12")->Text(), QString("30"));
            QCOMPARE(f->spin("SpinEdit13")->Text(), QString("255"));
            QCOMPARE(f->spin("SpinEdit14")->Text(), QString("0"));
        }
        f->spin("SpinEdit13")->SetText("");
        QCOMPARE(int(CfgImage[mm::KeypadTamperSensitivity]), 0);
        f->spin("SpinEdit14")->SetText("12");
        QCOMPARE(int(CfgImage[mm::KeypadAddressSensitivity]), 12);
    }

    void doubleClickOnGoToFrameRedrawsThePage()
    {
        f->show("Keypad", 1);
        // The byte changes after the page was shown, so the box only reflects it once the
        // double-click redraws the page. By the bit 8 - n rule, 0x40 is GoTo 2.
        CfgImage[Record(1) + 1] = 0x40;
        QTest::mouseDClick(f->find<QGroupBox>("GroupBox5"), Qt::LeftButton);
        QVERIFY(f->box("CheckBox26")->isChecked());
        QCOMPARE(int(CfgImage[Record(1) + 1]), 0x40);
    }

    void textsOfTheEdition()
    {
        f->show("Keypad", 1);
        QCOMPARE(f->find<QLabel>("Label45")->text(),
                 Sk("Pridelenie do skupiny", "Assign keypad to partition"));
        QCOMPARE(f->find<QGroupBox>("GroupBox5")->title(),
                 Sk(" Povolenie prístupu klávesnice do skupín ", " Enable keypad in partition "));
        QCOMPARE(f->box("CheckBox40")->text(), QString("5  (GoTo 5)"));
        QCOMPARE(f->box("CheckBox30")->text(),
                 Sk("Zotrvanie v skupine po prepnutí (- funkciou GoTo)", "Stay on partition after GoTo"));
        QCOMPARE(f->find<QGroupBox>("GroupBox7")->title(),
                 Sk(" Globálne parametre pre klávesnicu ", "Global parameters for all keypads"));
        QStringList items;
        auto* box = f->find<QComboBox>("ComboBox2");
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        // The address list must read 0 to F with exactly this mix of cases.
        QCOMPARE(items.join(""), QString("0123456789AbCdEF"));
    }
};

VELOR_QTEST_MAIN(KeypadPageTest)
#include "KeypadPageTest.moc"
