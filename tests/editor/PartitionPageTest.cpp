/*
 * Checks the Partition page of the configuration editor, where seven rows of one partition are
 * shown as marks and edited through a strip of tick boxes that covers the row being edited. Rows 1
 * to 5 are 24-zone masks edited in the "ZoneBox" strip, and rows 6 and 7 are arm and disarm timer
 * bytes edited in the "TimerBox" strip. Clicking a row label opens that row, and the editor's
 * EditRow holds the open row, with 0 meaning none. The tests cover what ends the editing: a double
 * click on the strip, a refresh by the main tab set, or an EditRow value that belongs to the Radio
 * page. They also check that showing, opening or stepping writes no byte until a box is ticked.
 */
#include "support/EditorPageTest.h"

#include "config/CfgImage.h"
#include "config/ImageCodec.h"
#include "platform/qt/ExtPageControl.h"
#include "support/QtTestMain.h"
#include "text/Edition.h"
#include "ui/editor/ConfigEditor.h"
#include "ui/editor/MaskStrip.h"

#include <QGroupBox>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Label names in row order, so row n (counted from 1) is RowTexts[n - 1]: five zone masks, then
// the arm and disarm timer rows.
const char* const RowTexts[] = {"L_Z_assigned", "L_Z_invisible", "L_Z_priority", "L_Z_autobypass",
                                "L_Z_staybypass", "L_P_TimARM", "L_P_TimDISARM"};

} // namespace

class PartitionPageTest : public EditorPageTest {
    Q_OBJECT

    QWidget* strip(const char* name) { return f->find<QGroupBox>(name); }
    // Rows are counted from 1 here, matching EditRow and the row numbers the tests use.
    void clickRow(int row) { Click(f->find<QLabel>(RowTexts[row - 1])); }
    QString rowText(int row) { return LabelText(*f, RowTexts[row - 1]); }

private slots:
    // Each mask row gets its own top bit plus zone 24, so a row read from the wrong base shows a
    // different mark pattern.
    void rowsShowTheMasksOfTheirPartitionAsMarks()
    {
        const int partition = 4;
        // Row order of the mask bases, indexed by row - 1. Each partition takes three bytes of
        // each base.
        const int zoneBases[] = {mm::PartitionAssignedZones, mm::PartitionInvisibleZones,
                                 mm::PartitionPriorityZones, mm::PartitionAutoBypassZones,
                                 mm::PartitionStayBypassZones};
        for (int row = 1; row <= 5; ++row)
            SetMask24(zoneBases[row - 1] + 3 * (partition - 1) + 1, 1 << (24 - row) | 1);
        // Timer rows take one byte per timer bit, top bit first: 0xA0 marks timers 1 and 3, and
        // 0x01 marks timer 8 only.
        CfgImage[mm::PartitionArmTimers + 2 * (partition - 1)] = 0xA0;
        CfgImage[mm::PartitionDisarmTimers + 2 * (partition - 1)] = 0x01;
        const ImageCopy before = CopyOfImage();

        f->show("Partition", partition);
        for (int row = 1; row <= 5; ++row)
            QCOMPARE(rowText(row), QString::fromStdString(MaskText24(1 << (24 - row) | 1)));
        QCOMPARE(rowText(6), QString("X  .  X  .  .  .  .  ."));
        QCOMPARE(rowText(7), QString(".  .  .  .  .  .  .  X"));
        // Filling the rows of the page must not write back into the image.
        QVERIFY(ChangesSince(before).empty());
    }

    void ticksInTheStripStoreTheRowOfTheShownPartition()
    {
        f->show("Partition", 3);
        clickRow(1);
        Click(f->box("z1"));
        // For partition 3, row 1 occupies bytes 77 to 79. Zone 1 is the top bit of the first byte
        // and zone 24 the low bit of the last.
        QCOMPARE(CfgImage[77], 0x80);
        QCOMPARE(CfgImage[78], 0x00);
        QCOMPARE(CfgImage[79], 0x00);
        Click(f->box("z24"));
        QCOMPARE(CfgImage[79], 0x01);
        Click(f->box("z1"));
        QCOMPARE(CfgImage[77], 0x00);

        // Ticks in the timer strip land in byte 497 for row 6 and 498 for row 7 of partition 3; t2
        // is bit 0x40 and t8 is bit 0x01.
        clickRow(6);
        Click(f->box("t2"));
        QCOMPARE(CfgImage[497], 0x40);
        clickRow(7);
        Click(f->box("t8"));
        QCOMPARE(CfgImage[498], 0x01);
        QCOMPARE(CfgImage[497], 0x40);
        // Row 6's text shows the stored 0x40 once another row has been opened.
        QCOMPARE(rowText(6), QString(".  X  .  .  .  .  .  ."));
    }

    void theStripCoversTheRowInEditing()
    {
        // For each row: the strip that must show, and its expected top. The hidden strip rests at
        // y 136 (TimerBox) or y 0 (ZoneBox).
        struct {
            int row;
            bool zoneBox;
            int top;
        } cases[] = {{1, true, 32},  {2, true, 48},  {3, true, 64},  {4, true, 96},
                     {5, true, 112}, {6, false, 152}, {7, false, 168}};
        f->show("Partition", 1);
        for (const auto& c : cases) {
            clickRow(c.row);
            QCOMPARE(f->editor().EditRow, c.row);
            QWidget* shown = strip(c.zoneBox ? "ZoneBox" : "TimerBox");
            QWidget* hidden = strip(c.zoneBox ? "TimerBox" : "ZoneBox");
            QVERIFY(!shown->isHidden());
            QVERIFY(hidden->isHidden());
            QCOMPARE(shown->y(), c.top);
            QCOMPARE(hidden->y(), c.zoneBox ? 136 : 0);
            // Only the label of the row in editing is hidden, because the strip lies over it.
            for (int row = 1; row <= 7; ++row)
                QCOMPARE(f->find<QLabel>(RowTexts[row - 1])->isHidden(), row == c.row);
        }
    }

    void openingARowStoresNothingWhenNoneIsInEditing()
    {
        // 0x00F00F sets zones 9 to 12 and 21 to 24 of partition 1's priority row, so z9 is ticked
        // and z8 is not.
        SetMask24(mm::PartitionPriorityZones + 1, 0x00F00F);
        f->show("Partition", 1);
        const ImageCopy before = CopyOfImage();
        clickRow(3);
        // Opening a row only loads the strip from the stored mask; it stores nothing.
        QVERIFY(ChangesSince(before).empty());
        QVERIFY(f->box("z9")->isChecked());
        QVERIFY(!f->box("z8")->isChecked());
    }

    void steppingThePartitionKeepsTheRowAndChangesNoByte()
    {
        // Partition 1 stay-bypass holds zone 1, and partition 2 (three bytes further) holds zones
        // 23 and 24.
        SetMask24(mm::PartitionStayBypassZones + 1, 0x800000);
        SetMask24(mm::PartitionStayBypassZones + 3 + 1, 0x000003);
        f->show("Partition", 1);
        clickRow(5);
        QVERIFY(f->box("z1")->isChecked());
        const ImageCopy before = CopyOfImage();
        StepField(f->editor().SpinEdit1, Qt::Key_Up);
        QCOMPARE(f->editor().SpinEdit1->Value(), 2);
        QCOMPARE(f->editor().EditRow, 5);
        // After the step, row 5 stays open and the strip reloads from partition 2's mask.
        QVERIFY(!f->box("z1")->isChecked());
        QVERIFY(f->box("z23")->isChecked() && f->box("z24")->isChecked());
        QVERIFY(ChangesSince(before).empty());
    }

    void doubleClickOnTheStripEndsTheEditing()
    {
        f->show("Partition", 2);
        clickRow(2);
        Click(f->box("z3"));
        Click(f->box("z5"));
        // The double click lands inside the zone strip at (2, 2).
        QTest::mouseDClick(strip("ZoneBox"), Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(f->editor().EditRow, 0);
        QVERIFY(strip("ZoneBox")->isHidden());
        QVERIFY(strip("TimerBox")->isHidden());
        for (const char* row : RowTexts)
            QVERIFY(!f->find<QLabel>(row)->isHidden());
        QCOMPARE(rowText(2), QString::fromStdString(MaskText24(0x280000)));
        // Ticking z3 (0x200000) and z5 (0x080000) in partition 2's row 2 stores 0x280000.
        QCOMPARE(Mask24At(mm::PartitionInvisibleZones + 3), 0x280000);

        clickRow(7);
        Click(f->box("t1"));
        QTest::mouseDClick(strip("TimerBox"), Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(f->editor().EditRow, 0);
        // t1 is the top bit of the timer byte, so row 7 shows the marks of 0x80.
        QCOMPARE(rowText(7), QString::fromStdString(MaskText8(0x80)));
    }

    // Every refresh of the pages by the main tab set closes the row.
    void switchingTheMainTabEndsTheEditing()
    {
        f->show("Partition", 1);
        clickRow(4);
        auto* tabs = f->find<TExtPageControl>("ExtPageControl1");
        // Leaving for TabSheet5 and coming back to TabSheet4 refreshes the pages, which must close
        // row 4.
        tabs->SetActivePage(f->find<QWidget>("TabSheet5"));
        tabs->SetActivePage(f->find<QWidget>("TabSheet4"));
        QCOMPARE(f->editor().EditRow, 0);
        QVERIFY(strip("ZoneBox")->isHidden());
        QVERIFY(!f->find<QLabel>("L_Z_autobypass")->isHidden());
    }

    // An alarm input of the Radio page in editing is no row of this page.
    void aRadioInputInEditingOpensNoStripHere()
    {
        // Every EditRow value from 8 to 15 must be reset to 0 when the Partition page is shown.
        for (int input = 8; input <= 15; ++input) {
            f->editor().EditRow = input;
            f->show("Partition", 1);
            QCOMPARE(f->editor().EditRow, 0);
            QVERIFY(strip("ZoneBox")->isHidden());
            QVERIFY(strip("TimerBox")->isHidden());
        }
    }

    void ticksStoreNothingWhereNoRowOfThePageIsShown()
    {
        f->show("Partition", 1);
        clickRow(1);
        const ImageCopy before = CopyOfImage();
        // With the Radio page active, ZoneBoxChange is called directly for a Radio input (9) and
        // for a Partition row (1); neither may store.
        f->editor().ShowPage("Radio");
        f->editor().EditRow = 9;
        f->editor().ZoneBoxChange();
        f->editor().EditRow = 1;
        f->editor().ZoneBoxChange();
        QVERIFY(ChangesSince(before).empty());
    }

    void exitTimeAndSoundOptions()
    {
        // Partition 8 uses offset 7 in both the exit time and the sound option bytes.
        f->show("Partition", 8);
        TypeInto(f->spin("SpinEdit6"), "45");
        QCOMPARE(CfgImage[mm::PartitionExitTime + 7], 45);
        QCOMPARE(LabelText(*f, "Label21"), QString(" sec."));
        TypeInto(f->spin("SpinEdit6"), "");
        // A cleared exit time field stores 0.
        QCOMPARE(CfgImage[mm::PartitionExitTime + 7], 0);

        Click(f->box("CheckBox9"));
        Click(f->box("CheckBox16"));
        // CheckBox9 and CheckBox16 together give 0x81; unticking CheckBox9 leaves 0x01, so
        // CheckBox9 is bit 0x80 and CheckBox16 is bit 0x01.
        QCOMPARE(CfgImage[mm::PartitionSoundOptions + 7], 0x81);
        Click(f->box("CheckBox9"));
        QCOMPARE(CfgImage[mm::PartitionSoundOptions + 7], 0x01);
    }

    void headersAndCaptionsOfTheEdition()
    {
        // Expected texts depend on the edition the program was built for.
        const bool sk = txt::slovak();
        f->show("Partition", 1);
        QCOMPARE(LabelText(*f, "Label12"),
                 QString::fromUtf8(sk ? "Zóna:" : "Zone:")
                     + "    1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24");
        QCOMPARE(LabelText(*f, "Label20"),
                 QString::fromUtf8(sk ? "Časovač: 1  2  3  4  5  6  7  8" : "Timer :  1  2  3  4  5  6  7  8"));
        QCOMPARE(LabelText(*f, "Label14"), QString(sk ? "Nezobraz." : "InVisible"));
        QCOMPARE(LabelText(*f, "L_T_DisArm"), QString(sk ? "Vypnutie" : "DisARM"));
        QCOMPARE(f->box("CheckBox15")->text(),
                 QString::fromUtf8(sk ? "Vypnutý požiarný poplach ( FIRE)" : "Off FIRE alarm"));
        QCOMPARE(f->find<QGroupBox>("PartitionSoundGroup")->title(),
                 QString::fromUtf8(sk ? " Aktivita zvukovej signalizácie na klávesnici pre skupinu "
                                      : "Activity of keypad sound signalization in partition"));
    }
};

VELOR_QTEST_MAIN(PartitionPageTest)
#include "PartitionPageTest.moc"
