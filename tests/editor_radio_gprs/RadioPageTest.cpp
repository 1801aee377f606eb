/*
 * Drives the Radio page's sub-tabs, picked in ExtPageControl5, and checks the bytes and labels
 * they leave. On the alarm-input tab a click on an input's caption puts that input in editing:
 * EditRow becomes 7 + input, and a strip of 24 zone boxes, RadioZoneBox, covers that input's row
 * text. Each box click writes one bit of the input's 3-byte mask at once, high byte first, zone z
 * being bit 24 − z. Selecting another input or double-clicking the strip shows the input again as
 * a row of marks from MaskText24. SpinEdit32 and rb3 edit different bytes on different sub-tabs.
 */
#include "support/EditorPageTest.h"

#include "config/CfgImage.h"
#include "config/ImageCodec.h"
#include "platform/qt/ExtPageControl.h"
#include "support/QtTestMain.h"
#include "ui/editor/ConfigEditor.h"

#include <QGroupBox>

#include <random>

class RadioPageTest : public EditorPageTest {
    Q_OBJECT

    void showSubTab(const char* tab)
    {
        f->show("Radio");
        f->find<TExtPageControl>("ExtPageControl5")->SetActivePage(f->find<QWidget>(tab));
    }
    QLabel* label(int number) { return f->find<QLabel>(QString("Label%1").arg(number)); }
    QGroupBox* strip() { return f->find<QGroupBox>("RadioZoneBox"); }
    // The caption "Vstup i" of alarm input i.
    void clickInput(int input) { Click(label(97 + input)); }
    // Input 3's mask thus occupies bytes 1023–1025, as the first test shows.
    int inputMask(int input) { return Mask24At(mm::RadioInputMasks + 3 * (input - 1)); }

    void randomRadioArea(unsigned seed)
    {
        // A fixed seed gives the same pseudo-random bytes on every run, so a stray write is likely
        // to show as a change.
        std::mt19937 random(seed);
        for (int i = mm::RadioArea; i < mm::RadioAreaEnd; ++i)
            CfgImage[i] = std::uint8_t(random());
    }

private slots:
    void inputThreeStripStoresItsMask()
    {
        showSubTab("RadioInput");
        clickInput(3);
        QCOMPARE(f->editor().EditRow, 10);
        // rz24 is bit 0, the low bit of input 3's last byte; rz1 is bit 23, 0x80 in its first
        // byte.
        Click(f->box("rz24"));
        QCOMPARE(CfgImage[1023], 0x00);
        QCOMPARE(CfgImage[1024], 0x00);
        QCOMPARE(CfgImage[1025], 0x01);
        Click(f->box("rz1"));
        QCOMPARE(CfgImage[1023], 0x80);
        QCOMPARE(CfgImage[1022], 0x00); // input 2
        QCOMPARE(CfgImage[1026], 0x00); // input 4
    }

    // The strip of input 2 is stored, input 5 opens with its own marks over
    // its row, and input 2 shows as a row of marks again.
    void selectingAnotherInputStoresTheOneInEditing()
    {
        SetMask24(mm::RadioInputMasks + 3 * 4 + 1, 0x00F00F);
        showSubTab("RadioInput");
        clickInput(2);
        Click(f->box("rz2"));
        Click(label(102)); // "Vstup 5"
        // rz2 is bit 22, 0x400000, and is in the image once input 5 is selected.
        QCOMPARE(inputMask(2), 0x400000);
        QCOMPARE(inputMask(5), 0x00F00F);
        QCOMPARE(f->editor().EditRow, 12);
        // 0x00F00F holds rz9's bit 15 and rz24's bit 0 but not rz2's bit 22.
        QVERIFY(f->box("rz9")->isChecked() && f->box("rz24")->isChecked());
        QVERIFY(!f->box("rz2")->isChecked());
        QVERIFY(!strip()->isHidden());
        // The strip sits 4 pixels above Label94, input 5's row text, which it hides; Label91,
        // input 2's row, shows the stored mask again.
        QCOMPARE(strip()->y(), label(94)->y() - 4);
        QVERIFY(label(94)->isHidden());
        QVERIFY(!label(91)->isHidden());
        QCOMPARE(label(91)->text(), QString::fromStdString(MaskText24(0x400000)));

        // A click on input 5's row text while its caption is shown opens the same.
        Click(label(93));
        // Editing moves to row 11 and input 5's stored mask is unchanged.
        QCOMPARE(f->editor().EditRow, 11);
        QCOMPARE(inputMask(5), 0x00F00F);
    }

    void aPartitionRowInEditingGivesNoStrip()
    {
        // Rows 1 to 7 are below input 1's row 8; a page change with such a row in editing resets
        // EditRow to 0 and shows every row text, Label90 to Label97.
        for (int row = 1; row <= 7; ++row) {
            f->editor().EditRow = row;
            showSubTab("RadioInput");
            f->editor().ExtPageControl2Change();
            QCOMPARE(f->editor().EditRow, 0);
            QVERIFY(strip()->isHidden());
            for (int input = 1; input <= 8; ++input)
                QVERIFY(!label(89 + input)->isHidden());
        }
    }

    void doubleClickOnTheStripEndsTheEditing()
    {
        showSubTab("RadioInput");
        clickInput(8);
        Click(f->box("rz12"));
        // A double click near the strip's corner ends editing; zone 12 is bit 12, so Label97,
        // input 8's row, shows 1 << 12.
        QTest::mouseDClick(strip(), Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(f->editor().EditRow, 0);
        QVERIFY(strip()->isHidden());
        QCOMPARE(label(97)->text(), QString::fromStdString(MaskText24(1 << 12)));
        QCOMPARE(inputMask(8), 1 << 12);
    }

    // The other sub-tabs keep the input in editing; the strip is hidden there.
    void theInputInEditingOutlivesAVisitToAnotherSubTab()
    {
        showSubTab("RadioInput");
        clickInput(6);
        // Input 6 stays row 13 on the repeater tab with only the strip hidden; back on the input
        // tab the strip covers Label95 again.
        f->find<TExtPageControl>("ExtPageControl5")->SetActivePage(f->find<QWidget>("RadioRepeater"));
        QCOMPARE(f->editor().EditRow, 13);
        QVERIFY(strip()->isHidden());
        f->find<TExtPageControl>("ExtPageControl5")->SetActivePage(f->find<QWidget>("RadioInput"));
        QVERIFY(!strip()->isHidden());
        QVERIFY(label(95)->isHidden());
    }

    void valueLabelsShowTheBytesInHexadecimal()
    {
        struct {
            const char* tab;
            int byte;
            std::uint8_t value;
            int label;
            const char* text;
        } cases[] = {
            {"RadioOption", mm::RadioObjectNumber, 0x00, 90, "[00] => 1"},
            {"RadioOption", mm::RadioObjectNumber, 0x1F, 90, "[1F] => 32"},
            {"RadioOption", mm::RadioObjectNumber, 0xFF, 90, "[FF] => 256"},
            {"RadioOption", mm::RadioPcoAddress, 0x7F, 92, "[7F]"},
            {"RadioOption", mm::RadioBackupPcoAddress, 0xA5, 94, "[A5]"},
            {"RadioRepeater", 1044, 0x01, 90, "[01] ->"},
            {"RadioRepeater", 1047, 0xFE, 93, "[FE]"},
            {"RadioRepeater", 1048, 0x0A, 94, "[0A] ->"},
            {"RadioRepeater", 1051, 0x10, 97, "[10]"},
        };
        for (const auto& c : cases) {
            CfgImage[c.byte] = c.value;
            showSubTab(c.tab);
            QCOMPARE(label(c.label)->text(), QString(c.text));
            // Showing a sub-tab only reads the byte.
            QCOMPARE(CfgImage[c.byte], c.value);
        }
    }

    void fieldsEditTheByteOfTheirSubTab()
    {
        showSubTab("RadioOption");
        // On the option tab SpinEdit32 writes byte 1054; on the repeater tab the same field writes
        // 1047 and leaves 1054 alone.
        TypeInto(f->spin("SpinEdit32"), "77");
        QCOMPARE(CfgImage[1054], 77);
        QCOMPARE(CfgImage[1047], 0);
        TypeInto(f->spin("SpinEdit29"), "");
        QCOMPARE(CfgImage[mm::RadioObjectNumber], 0);
        QCOMPARE(label(90)->text(), QString("[00] => 1"));
        QVERIFY(f->spin("SpinEdit35")->isHidden());

        showSubTab("RadioRepeater");
        TypeInto(f->spin("SpinEdit32"), "200");
        QCOMPARE(CfgImage[1047], 200);
        QCOMPARE(CfgImage[1054], 77);
        TypeInto(f->spin("SpinEdit36"), "18");
        // 18 is 0x12, so Label97 reads [12].
        QCOMPARE(CfgImage[1051], 18);
        QCOMPARE(label(97)->text(), QString("[12]"));
    }

    void switchingSubTabsChangesNoByte()
    {
        randomRadioArea(5);
        const ImageCopy before = CopyOfImage();
        for (const char* tab : {"RadioOption", "RadioRepeater", "RadioInput", "RadioOption", "RadioInput",
                                "RadioRepeater"})
            showSubTab(tab);
        QVERIFY(ChangesSince(before).empty());
    }

    void rb3SetsBitFiveOfTheSubTabsByte()
    {
        showSubTab("RadioOption");
        Click(f->box("rb3"));
        // rb3 is bit 5, 0x20, of RadioOptions on the option tab; the repeater byte stays 0.
        QCOMPARE(CfgImage[mm::RadioOptions], 0x20);
        QCOMPARE(CfgImage[mm::RadioRepeaterEnable], 0x00);

        showSubTab("RadioRepeater");
        QVERIFY(!f->box("rb3")->isChecked());
        Click(f->box("rb3"));
        Click(f->box("rb8"));
        // On the repeater tab rb3 and rb8 set bits 5 and 0 of RadioRepeaterEnable, 0x20 | 0x01 =
        // 0x21.
        QCOMPARE(CfgImage[mm::RadioRepeaterEnable], 0x21);
        QCOMPARE(CfgImage[mm::RadioOptions], 0x20);

        // hidden on the alarm inputs, where the boxes edit nothing
        showSubTab("RadioInput");
        QVERIFY(f->find<QGroupBox>("RB")->isHidden());
        const ImageCopy before = CopyOfImage();
        // Checking a box there changes no byte.
        f->box("rb1")->setChecked(true);
        QVERIFY(ChangesSince(before).empty());
    }

    void labelsSelectNothingOutsideTheAlarmInputs()
    {
        const ImageCopy before = CopyOfImage();
        showSubTab("RadioOption");
        // Outside the alarm inputs, clicks on value or caption labels leave EditRow at 0 and write
        // nothing.
        Click(label(90)); // the object number's value
        QCOMPARE(f->editor().EditRow, 0);
        showSubTab("RadioRepeater");
        Click(label(98)); // R1's caption
        Click(label(92));
        QCOMPARE(f->editor().EditRow, 0);
        QVERIFY(ChangesSince(before).empty());
    }

    void captionsOfTheEdition()
    {
        auto* tabs = f->find<TExtPageControl>("ExtPageControl5");
        QCOMPARE(tabs->tabText(0), Sk("  Možnosti  ", "  Option  "));
        QCOMPARE(tabs->tabText(2), Sk("  Poplachové vstupy  ", "  Alarm Inputs  "));

        showSubTab("RadioOption");
        QCOMPARE(label(89)->text(), Sk("Číslo objektu:", "Object number:"));
        QCOMPARE(label(93)->text(), Sk("    Záložné PCO:", "Backup Station:"));
        QCOMPARE(label(95)->text(), Sk("Periodický_Test každých", "Send Periodic_Test every"));
        QCOMPARE(label(96)->text(), QString("min."));
        QCOMPARE(label(100)->text(), QString("x"));
        QCOMPARE(f->find<QGroupBox>("RB")->title(), Sk(" Komunikačné parametre ", "Radio parameters"));
        QCOMPARE(f->box("rb8")->text(),
                 Sk("Použitý modul KZ-VIN (nie IP komunikátor)", "Enable module KZ-VIN (not IP communicator)"));

        showSubTab("RadioRepeater");
        QCOMPARE(label(100)->text(), Sk("R3: (Objekt->R3->Pult PCO)", "R3: (Object->R3->Station)"));
        QCOMPARE(f->find<QGroupBox>("RB")->title(),
                 Sk(" Povolenie aktivity opakovačov ", "Individual repeater activity control"));
        QCOMPARE(f->box("rb4")->text(),
                 Sk("Povolený Opakovač_R4   (PCO=>Obj.: 1.2s)", "Enable Repeater_R4   (PCO=>Obj.: 1.2s)"));
        QCOMPARE(f->box("rb5")->text(), Sk("- nepoužité", "- not used"));

        showSubTab("RadioInput");
        QCOMPARE(label(89)->text(),
                 Sk("Zóny:", "Zone:") + "    1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24");
        QCOMPARE(label(105)->text(), Sk("Vstup 8", "Input 8"));
        QCOMPARE(label(90)->text(), QString::fromStdString(MaskText24(0)));
    }

    // The strip's boxes stand under the header's zone numbers.
    void theStripLinesUpWithTheZoneNumbers()
    {
        showSubTab("RadioInput");
        clickInput(1);
        QLabel* header = label(89);
        const QFontMetrics metrics(header->font());
        for (int zone : {1, 9, 24}) {
            // Both captions are five characters, so zone 1's digit sits at index 9 and each next
            // zone 3 further; zone 24 ends at 9 + 69 = 78.
            const int at = 9 + 3 * (zone - 1); // the last digit of the zone's number
            // The digit's centre in pixels is the width of all text before it plus half its own
            // width.
            const int numberX = header->x() + metrics.horizontalAdvance(header->text().left(at))
                                + metrics.horizontalAdvance(header->text().at(at)) / 2;
            QCheckBox* box = f->box(QString("rz%1").arg(zone));
            // The box centre is mapped into the strip's parent, and a difference of up to 4 pixels
            // either way passes.
            const int boxX = box->mapTo(strip()->parentWidget(), box->rect().center()).x();
            QVERIFY2(std::abs(boxX - numberX) <= 4, qPrintable(QString("zone %1: box at %2, number at %3")
                                                                   .arg(zone).arg(boxX).arg(numberX)));
        }
    }
};

VELOR_QTEST_MAIN(RadioPageTest)
#include "RadioPageTest.moc"
