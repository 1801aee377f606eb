/*
 * Checks the code fields of the System page and its option byte. Each of three four-digit codes is
 * shown in four single-digit spin boxes named prefix1 to prefix4, with each digit taken from one
 * nibble, high nibble first. The installer access code is held in InitInstallCode outside the
 * configuration image; the install and master codes are inside it. Showing a code rewrites any
 * nibble above 9 as 9, and each typed, cleared or stepped digit writes back into its own nibble.
 */
#include "support/EditorPageTest.h"

#include "config/CfgImage.h"
#include "support/QtTestMain.h"
#include "text/Edition.h"

#include <memory>
#include <vector>

namespace {

// Joins the texts of the four digit fields prefix1 to prefix4 into one string.
QString Digits(const FormFixture& f, const QString& prefix)
{
    QString digits;
    for (int i = 1; i <= 4; ++i)
        digits += f.spin(prefix + QString::number(i))->Text();
    return digits;
}

// A code's field prefix and the first of its two bytes.
struct Code {
    const char* prefix;
    std::uint8_t* bytes;
};

const Code Codes[] = {
    {"S_II", InitInstallCode},
    {"S_I", CfgImage + mm::InstallCode},
    {"S_M", CfgImage + mm::MasterCode},
};

} // namespace

class SystemPageTest : public EditorPageTest {
    Q_OBJECT

private slots:
    // kept is what the bytes hold after showing: 0x0A reads as digits 0 and 9 and is rewritten as
    // 0x09, and 0xB0 becomes 0x90.
    void codesShowTheirDigitsAndNibblesAbove9Become9()
    {
        struct {
            std::uint8_t stored[2];
            const char* digits;
            std::uint8_t kept[2];
        } cases[] = {
            {{0x12, 0x34}, "1234", {0x12, 0x34}},
            {{0xFF, 0xFF}, "9999", {0x99, 0x99}},
            {{0x0A, 0xB0}, "0990", {0x09, 0x90}},
            {{0x00, 0x00}, "0000", {0x00, 0x00}},
        };
        for (const Code& code : Codes)
            for (const auto& c : cases) {
                code.bytes[0] = c.stored[0];
                code.bytes[1] = c.stored[1];
                f->show("System");
                QCOMPARE(Digits(*f, code.prefix), QString(c.digits));
                QCOMPARE(code.bytes[0], c.kept[0]);
                QCOMPARE(code.bytes[1], c.kept[1]);
            }
    }

    // A code loaded while the page showed another one: each byte is shown as
    // it was loaded, not mixed with the digits shown before.
    void refillShowsANewCodeWithoutMixingInTheOldDigits()
    {
        CfgImage[mm::MasterCode] = 0x12;
        CfgImage[mm::MasterCode + 1] = 0x34;
        f->show("System");
        CfgImage[mm::MasterCode] = 0x56;
        CfgImage[mm::MasterCode + 1] = 0x78;
        f->show("System");
        QCOMPARE(Digits(*f, "S_M"), QString("5678"));
        QCOMPARE(CfgImage[mm::MasterCode], 0x56);
        QCOMPARE(CfgImage[mm::MasterCode + 1], 0x78);
    }

    void clearingADigitStoresZeroInItsNibble()
    {
        // Starting from 0x12 0x34: digit 2 is the low nibble of byte 0, digit 1 its high nibble,
        // and digit 3 the high nibble of byte 1.
        for (const Code& code : Codes) {
            code.bytes[0] = 0x12;
            code.bytes[1] = 0x34;
            f->show("System");
            TypeInto(f->spin(QString(code.prefix) + "2"), "");
            QCOMPARE(code.bytes[0], 0x10);
            TypeInto(f->spin(QString(code.prefix) + "1"), "");
            QCOMPARE(code.bytes[0], 0x00);
            TypeInto(f->spin(QString(code.prefix) + "3"), "");
            QCOMPARE(code.bytes[1], 0x04);
            QCOMPARE(code.bytes[0], 0x00);
        }
    }

    void typedDigitsEditTheCode()
    {
        f->show("System");
        const char* digits = "2580";
        for (int i = 0; i < 4; ++i)
            TypeInto(f->spin(QString("S_I%1").arg(i + 1)), QString(digits[i]));
        // Typing 2, 5, 8 and 0 packs into 0x25 and 0x80.
        QCOMPARE(CfgImage[mm::InstallCode], 0x25);
        QCOMPARE(CfgImage[mm::InstallCode + 1], 0x80);
        StepField(f->spin("S_I4"), Qt::Key_Down, 3);
        // Three steps down from 0 stay at 0.
        QCOMPARE(CfgImage[mm::InstallCode + 1], 0x80);
        StepField(f->spin("S_I1"), Qt::Key_Up, 9);
        // Nine steps up from 2 stop at 9, giving 0x95.
        QCOMPARE(CfgImage[mm::InstallCode], 0x95);
    }

    // The installer access code lives outside the image: editing it changes
    // no byte of the configuration, and a new start brings its default back.
    void installerAccessCodeStaysOutsideTheImage()
    {
        f->show("System");
        // The default installer access code shown on a fresh start.
        QCOMPARE(Digits(*f, "S_II"), QString("7139"));
        const ImageCopy before = CopyOfImage();
        const char* digits = "4826";
        for (int i = 0; i < 4; ++i)
            TypeInto(f->spin(QString("S_II%1").arg(i + 1)), QString(digits[i]));
        QCOMPARE(InitInstallCode[0], 0x48);
        QCOMPARE(InitInstallCode[1], 0x26);
        QVERIFY(ChangesSince(before).empty());

        // A new fixture restores the default bytes 0x71 0x39 in place of the typed 0x48 0x26.
        f.reset();
        f = std::make_unique<FormFixture>();
        QCOMPARE(InitInstallCode[0], 0x71);
        QCOMPARE(InitInstallCode[1], 0x39);
    }

    void optionBoxesComposeTheSystemOptions()
    {
        // 0x5A has bit 0x80 clear and bit 0x02 set.
        CfgImage[mm::SystemOptions] = 0x5A;
        f->show("System");
        QCOMPARE(CfgImage[mm::SystemOptions], 0x5A);
        QVERIFY(!f->box("CheckBox17")->isChecked());
        QVERIFY(f->box("CheckBox18")->isChecked());
        Click(f->box("CheckBox17"));
        // Ticking CheckBox17 sets bit 0x80 (0x5A to 0xDA), and then clicking CheckBox23 clears bit
        // 0x02 (to 0xD8).
        QCOMPARE(CfgImage[mm::SystemOptions], 0xDA);
        Click(f->box("CheckBox23"));
        QCOMPARE(CfgImage[mm::SystemOptions], 0xD8);
    }

    void captionsOfTheEdition()
    {
        const bool sk = txt::slovak();
        f->show("System");
        QCOMPARE(LabelText(*f, "Label34"), QString::fromUtf8(sk ? "Init. INSTALL kód" : "Init INSTALL code"));
        QCOMPARE(LabelText(*f, "Label33"), QString::fromUtf8(sk ? "MASTER kód" : "MASTER code"));
        // The last option means something else in each edition; the bit is the same.
        QCOMPARE(f->box("CheckBox24")->text(),
                 QString::fromUtf8(sk ? "Povolenie Q_LINK a externej komunikácie" : "Enable external Q_LINK and SETUP"));
        QCOMPARE(f->box("CheckBox19")->text(),
                 QString::fromUtf8(sk ? "Verifikácia nového PIN (opakovanie nového kódu)"
                                      : "Verify new PIN (Test new user code)"));
    }
};

VELOR_QTEST_MAIN(SystemPageTest)
#include "SystemPageTest.moc"
