/*
 * Checks the user code page. Bytes 0 to 2 of each user's record hold a six-digit code, one digit
 * per nibble, high nibble first. Bytes 3 to 6 hold the arm partitions, disarm partitions, outputs
 * and options. Digits are entered in combo boxes UC_1..UC_6, where item 10, "-", marks an absent
 * digit stored as nibble F. If a code's first four digits match another user's, Label61 shows a
 * warning and the code is not stored.
 */
#include "support/EditorPageTest.h"
#include "config/CfgImage.h"
#include "support/QtTestMain.h"
#include "ui/editor/ConfigEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <array>

namespace {

// Pointer to a user's record, counting users from 1.
std::uint8_t* User(int u) { return CfgImage + mm::UserCodeRecords + mm::UserCodeRecordSize * (u - 1); }

void SetCode(int u, std::uint8_t b0, std::uint8_t b1, std::uint8_t b2)
{
    User(u)[0] = b0;
    User(u)[1] = b1;
    User(u)[2] = b2;
}

// The three code bytes as spaced lowercase hex, such as "12 3f 00".
QByteArray Code(int u) { return QByteArray(reinterpret_cast<const char*>(User(u)), 3).toHex(' '); }

} // namespace

class UserCodePageTest : public EditorPageTest {
    Q_OBJECT

    QComboBox* digit(int i) { return f->find<QComboBox>(QString("UC_%1").arg(i)); }

    // The texts of the six digit boxes joined together: bytes ff ff 00 show as "----00".
    QString shownCode()
    {
        QString code;
        for (int i = 1; i <= 6; ++i)
            code += digit(i)->currentText();
        return code;
    }

    bool warned() { return f->find<QLabel>("Label61")->isVisible(); }

    void type(int i, const QString& text) { TypeChar(digit(i), text); }

    // Past the end of a short code, mid returns an empty string, which TypeChar turns into a
    // backspace.
    void typeCode(const QString& code)
    {
        for (int i = 0; i < 6; ++i)
            type(i + 1, code.mid(i, 1));
    }

private slots:
    // On a fresh image every user shows absent first digits and 00, with no warning and no ticked
    // box, and the record reads ff ff 00.
    void freshImageShowsEmptyCodes()
    {
        for (int u = 1; u <= mm::UserCodes; ++u) {
            f->show("UserCode", u);
            QCOMPARE(shownCode(), QString("----00"));
            QVERIFY(!warned());
            for (const char* prefix : {"CP_", "UDA_", "CO_", "C_"})
                for (int b = 1; b <= 8; ++b)
                    QVERIFY(!f->box(QString("%1%2").arg(prefix).arg(b))->isChecked());
            QCOMPARE(Code(u), QByteArray("ff ff 00"));
        }
    }

    // User 2 types a code digit by digit while user 1 holds another; what
    // stands in the record is the last code that was not another user's.
    void duplicateFirstFourDigitsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("user1");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("warning");
        // Typing 123456 reaches 1234 at digit 4, which user 1 already holds, so digits 4 to 6 are
        // refused and the record keeps 12 3f 00 from after digit 3. An absent digit among the
        // first four exempts the code: 12-- equals user 1's first four and is still stored.
        QTest::newRow("same first four") << QByteArray("123499") << "123456" << QByteArray("12 3f 00") << true;
        QTest::newRow("fourth differs") << QByteArray("123499") << "123556" << QByteArray("12 35 56") << false;
        QTest::newRow("only last two differ from a stored") << QByteArray("123456") << "123499" << QByteArray("12 3f 00") << true;
        QTest::newRow("digits 1-2 absent") << QByteArray("ffff34") << "--3477" << QByteArray("ff 34 77") << false;
        QTest::newRow("digits 3-4 absent") << QByteArray("12ff00") << "12--77" << QByteArray("12 ff 77") << false;
    }
    void duplicateFirstFourDigitsAreRefused()
    {
        QFETCH(QByteArray, user1);
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        QFETCH(bool, warning);
        const QByteArray bytes = QByteArray::fromHex(user1);
        SetCode(1, bytes[0], bytes[1], bytes[2]);
        f->show("UserCode", 2);
        typeCode(typed);
        // The boxes keep showing what was typed even when the record did not take it.
        QCOMPARE(shownCode(), typed);
        QCOMPARE(warned(), warning);
        QCOMPARE(Code(2), stored);
        // Rebuilds user 1's hex in Code's spaced form, to show that user 1's record is untouched.
        QCOMPARE(Code(1), user1.left(2) + ' ' + user1.mid(2, 2) + ' ' + user1.right(2));
    }

    // A refused digit is not kept: after stepping to user 1 and back, user 2 shows its stored
    // 123500 without the warning.
    void refusedEntryIsForgottenWhenTheUserChanges()
    {
        SetCode(1, 0x12, 0x34, 0x99);
        SetCode(2, 0x12, 0x35, 0x00);
        f->show("UserCode", 2);
        type(4, "4");
        QVERIFY(warned());
        f->spin("SpinEdit1")->StepDown();
        QCOMPARE(shownCode(), QString("123499"));
        QVERIFY(!warned());
        f->spin("SpinEdit1")->StepUp();
        QCOMPARE(shownCode(), QString("123500"));
        QVERIFY(!warned());
        QCOMPARE(Code(2), QByteArray("12 35 00"));
    }

    // Codes already stored as duplicates warn for both users and stay byte for byte. This includes
    // the nibble A, which shows as "-" in 5678-1.
    void storedDuplicatesWarnAndStayAsTheyAre()
    {
        SetCode(3, 0x56, 0x78, 0xA1); // digit 5 no digit, but the code is refused
        SetCode(9, 0x56, 0x78, 0x00);
        for (int u : {3, 9}) {
            f->show("UserCode", u);
            QVERIFY(warned());
        }
        QCOMPARE(Code(3), QByteArray("56 78 a1"));
        QCOMPARE(Code(9), QByteArray("56 78 00"));
        f->show("UserCode", 3);
        QCOMPARE(shownCode(), QString("5678-1"));
    }

    // In a code that is not a duplicate, nibbles A to E show as absent and are rewritten as F on
    // show, so 1A BC DE becomes 1f ff ff.
    void nibblesThatAreNoDigitBecomeAbsent()
    {
        SetCode(5, 0x1A, 0xBC, 0xDE);
        f->show("UserCode", 5);
        QCOMPARE(shownCode(), QString("1-----"));
        QCOMPARE(Code(5), QByteArray("1f ff ff"));
    }

    // Any text other than 0 to 9 selects item 10 and stores F. This covers a colon, the character
    // just past 9, and a backspace.
    void typedCharactersThatAreNoDigitBecomeAbsent_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("letter") << "a";
        QTest::newRow("capital") << "X";
        QTest::newRow("sign") << "+";
        QTest::newRow("dash") << "-";
        QTest::newRow("colon, just above 9") << ":";
        QTest::newRow("accented letter") << QString::fromUtf8("č");
        QTest::newRow("cleared") << "";
    }
    void typedCharactersThatAreNoDigitBecomeAbsent()
    {
        QFETCH(QString, typed);
        SetCode(4, 0x12, 0x34, 0x56);
        f->show("UserCode", 4);
        type(6, typed);
        QCOMPARE(digit(6)->currentText(), QString("-"));
        QCOMPARE(digit(6)->currentIndex(), 10);
        QCOMPARE(Code(4), QByteArray("12 34 5f"));
        type(6, "7");
        QCOMPARE(Code(4), QByteArray("12 34 57"));
    }

    void pickedDigitIsStored()
    {
        f->show("UserCode", 7);
        // setCurrentIndex does not emit activated. Item 8 in digit 3 becomes the high nibble of
        // byte 1, giving ff 8f 00.
        digit(3)->setCurrentIndex(8);
        emit digit(3)->activated(8); // what picking from the list raises
        QCOMPARE(Code(7), QByteArray("ff 8f 00"));
    }

    // Delete resets the code to ff ff 00 and shows ----00. Bytes 3 to 6 stay, and so do their
    // ticks: CP_1 from 0x81 and C_5 from 0x18.
    void deletingKeepsPartitionsOutputsAndOptions()
    {
        std::uint8_t* r = User(6);
        SetCode(6, 0x13, 0x57, 0x90);
        r[3] = 0x81;
        r[4] = 0x42;
        r[5] = 0x24;
        r[6] = 0x18;
        f->show("UserCode", 6);
        f->find<QPushButton>("DelUserCode")->click();
        QCOMPARE(Code(6), QByteArray("ff ff 00"));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(r + 3), 4).toHex(), QByteArray("81422418"));
        QCOMPARE(shownCode(), QString("----00"));
        QVERIFY(f->box("CP_1")->isChecked());
        QVERIFY(f->box("C_5")->isChecked());
    }

    // Within each prefix, box n edits bit 8 - n of that group's byte.
    void boxGroupsComposeTheirBytes_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("byte");
        QTest::newRow("arm partitions") << "CP_" << 3;
        QTest::newRow("disarm partitions") << "UDA_" << 4;
        QTest::newRow("outputs") << "CO_" << 5;
        QTest::newRow("options") << "C_" << 6;
    }
    void boxGroupsComposeTheirBytes()
    {
        QFETCH(QString, prefix);
        QFETCH(int, byte);
        User(8)[byte] = 0x81;
        f->show("UserCode", 8);
        QVERIFY(f->box(prefix + "1")->isChecked());
        QVERIFY(f->box(prefix + "8")->isChecked());
        QCOMPARE(int(User(8)[byte]), 0x81);
        f->box(prefix + "3")->click();
        // Ticking box 3 adds 0x20: 0x81 | 0x20 = 0xA1.
        QCOMPARE(int(User(8)[byte]), 0xA1);
        User(8)[byte] = 0xFF; // the next click rewrites the whole byte from the boxes
        f->box(prefix + "1")->click();
        // Boxes 3 and 8 are still ticked, so the byte becomes 0x20 | 0x01 = 0x21, whatever 0xFF
        // stood there.
        QCOMPARE(int(User(8)[byte]), 0x21);
    }

    void fillingThePageFocusesTheFirstDigit()
    {
        f->show("UserCode", 1);
        digit(5)->setFocus();
        // Refilling the page must move focus to the first digit box.
        f->editor().ExtPageControl2Change();
        QCOMPARE(QApplication::focusWidget(), digit(1));
    }

    void textsOfTheEdition()
    {
        // Users 1 and 2 share their first four digits, so the warning label is visible for its
        // text check.
        SetCode(1, 0x11, 0x11, 0);
        SetCode(2, 0x11, 0x11, 0);
        f->show("UserCode", 2);
        QCOMPARE(f->find<QLabel>("Label61")->text(),
                 Sk("Upozornenie: NEPLATNÝ KÓD UŽÍVATEĽA (systém neuloží a ignoruje zadanú hodnotu) !",
                    "WARNING: THIS IS INCORRECT USER CODE (system not save this value) !"));
        QCOMPARE(f->find<QPushButton>("DelUserCode")->text(), Sk("Vymazanie kódu", "Delete code"));
        QCOMPARE(f->find<QGroupBox>("GroupBox11")->title(), Sk(" Povolenie Zapínania skupín ", " Enable ARM partition "));
        QCOMPARE(f->find<QGroupBox>("GroupBox12")->title(),
                 Sk(" Povolenie Vypínania skupín ", " Enable DisARM partition "));
        QCOMPARE(f->find<QGroupBox>("GroupBox10")->title(), Sk(" Povolenie riadenia výstupov ", "  Output assign  "));
        QCOMPARE(f->find<QGroupBox>("GroupBox8")->title(), Sk(" Vlastnosti kódu ", "  Code options  "));
        QCOMPARE(f->box("C_2")->text(),
                 Sk("Nátlakový kód - aktivovaný pri vypnutí ochrany", "Set DURESS mode after DisARM"));
        QCOMPARE(f->box("UDA_7")->text(), QString("7"));
        QCOMPARE(f->find<QLabel>("Label60")->text(), QString("+"));
    }
};

VELOR_QTEST_MAIN(UserCodePageTest)
#include "UserCodePageTest.moc"
