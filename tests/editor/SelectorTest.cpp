/*
 * Checks the item selector SpinEdit1 shared by the editor's pages. Its range follows the page
 * shown and its arrows stop at the ends of that range. Pages without items hide it together with
 * Label8 but keep its value, so coming back shows the same item. SelectedItem falls back to 1 for
 * text that is empty or outside the range.
 */
#include "support/EditorPageTest.h"

#include "config/CfgImage.h"
#include "support/QtTestMain.h"
#include "ui/editor/ConfigEditor.h"
#include "ui/editor/EditorPage.h"

class SelectorTest : public EditorPageTest {
    Q_OBJECT

    TSpinEdit* selector() { return f->editor().SpinEdit1; }

private slots:
    void rangeFollowsThePageAndArrowsStopAtItsEnds()
    {
        struct {
            const char* page;
            int items;
        } cases[] = {{"Zone", 24},   {"Partition", 8}, {"Output", 8}, {"Timer", 8},
                     {"Keypad", 4},  {"UserCode", 24}, {"GPRS", 8}};
        // For each page, two steps down from 1 stay at 1, and items + 3 steps up stop at the item
        // count.
        for (const auto& c : cases) {
            f->show(c.page, 1);
            QVERIFY(!selector()->isHidden());
            QVERIFY(!f->find<QLabel>("Label8")->isHidden());
            StepField(selector(), Qt::Key_Down, 2);
            QCOMPARE(selector()->Value(), 1);
            StepField(selector(), Qt::Key_Up, c.items + 3);
            QCOMPARE(selector()->Value(), c.items);
        }
    }

    void pagesWithoutItemsHideTheSelectorAndKeepItsValue()
    {
        // Each round starts on zone 5, so the kept value is the one set before the page change.
        for (const char* page : {"System", "UART", "Radio", "Journal"}) {
            f->show("Zone", 5);
            f->editor().ShowPage(page);
            QVERIFY(selector()->isHidden());
            QVERIFY(f->find<QLabel>("Label8")->isHidden());
            QCOMPARE(selector()->Value(), 5);
        }
    }

    void valueOutsideTheNewPagesRangeBecomesOne()
    {
        f->show("Zone", 20);
        f->editor().ShowPage("Partition");
        // Zone 20 is beyond Partition's 8 items, so the value resets to 1. Zone 6 fits and is
        // kept.
        QCOMPARE(selector()->Value(), 1);
        QCOMPARE(selector()->MaxValue(), 8);

        f->show("Zone", 6);
        f->editor().ShowPage("Partition");
        QCOMPARE(selector()->Value(), 6);
    }

    void goingToAPageWithoutItemsAndBackShowsTheSameZone()
    {
        // ZoneDelay + 4 is zone 5's delay; it must be shown again after the round trip through
        // System.
        CfgImage[mm::ZoneDelay + 4] = 77;
        f->show("Zone", 5);
        f->editor().ShowPage("System");
        f->editor().ShowPage("Zone");
        QCOMPARE(selector()->Value(), 5);
        QCOMPARE(f->spin("SpinEdit4")->Value(), 77);
    }

    // What the dialogs and sub-pages read as the item.
    void selectedItemIsTheMinimumForAnEmptyOrOutOfRangeValue()
    {
        f->show("Partition", 3);
        QCOMPARE(f->editor().SelectedItem(), 3);
        struct {
            const char* text;
            int item;
        } cases[] = {{"", 1}, {"9", 1}, {"0", 1}, {"-2", 1}, {"8", 8}};
        for (const auto& c : cases) {
            // Signals are blocked so that setting the text does not trigger a change handler and
            // only SelectedItem's reading of the text is tested.
            selector()->blockSignals(true);
            selector()->SetText(c.text);
            selector()->blockSignals(false);
            QCOMPARE(f->editor().SelectedItem(), c.item);
        }
    }
};

VELOR_QTEST_MAIN(SelectorTest)
#include "SelectorTest.moc"
