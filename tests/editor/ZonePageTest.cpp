/*
 * Checks the Zone page, where fields for wiring, function, sensitivity, delay, dual alarm time and
 * an option byte edit the zone chosen by the selector. Each value is one byte per zone at its base
 * offset plus zone - 1. Each field has a label that explains its value. Showing the page may
 * correct a stored byte, such as a wiring outside the zone's allowed range or a sensitivity of
 * zero. A typed value is stored at once, and a value beyond the range falls back to its nearest
 * bound only when the field is left. Leaving happens also through an arrow click or a tab change,
 * and always for the zone the value was typed for.
 */
#include "support/EditorPageTest.h"

#include "config/CfgImage.h"
#include "platform/qt/ExtPageControl.h"
#include "support/QtTestMain.h"
#include "text/Edition.h"
#include "ui/editor/ConfigEditor.h"
#include "ui/editor/EditorPage.h"

#include <QLocale>
#include <QTabBar>

#include <memory>

namespace {

// Readers of one zone's byte in each table; zones are counted from 1.
int Sensitivity(int zone) { return CfgImage[mm::ZoneSensitivity + zone - 1]; }
int Wiring(int zone) { return CfgImage[mm::ZoneWiring + zone - 1]; }
int Function(int zone) { return CfgImage[mm::ZoneFunction + zone - 1]; }
int Options(int zone) { return CfgImage[mm::ZoneOptions + zone - 1]; }
int DualAlarm(int zone) { return CfgImage[mm::ZoneDualAlarmTime + zone - 1]; }

// Builds the expected seconds text with the decimal point of the current locale.
QString Seconds(const char* number)
{
    return QString(number).replace('.', QLocale().decimalPoint()) + " sec.";
}

QString Unused() { return txt::slovak() ? "6 = Nepoužitá" : "6 = Not used"; }
QString DualUnused() { return txt::slovak() ? "Nepoužité" : "Not used"; }

} // namespace

class ZonePageTest : public EditorPageTest {
    Q_OBJECT

private slots:
    void wiringOutsideTheZoneGroupsRangeBecomesUnused()
    {
        // Allowed wirings differ by zone: the arrow test shows zone 4 ranging 0 to 8, zone 12 0 to
        // 6, and zone 20 6 to 8. A stored value outside the zone's range is replaced by 6 and
        // written back.
        struct {
            int zone;
            int stored;
            int shown;
            QString label;
        } cases[] = {
            {20, 2, 6, Unused()},
            {12, 7, 6, Unused()},
            {3, 7, 7, "7 = 3EOL, NC"},
            {9, 6, 6, Unused()},
            {16, 0, 0, "0 = NC"},
            {17, 8, 8, "8 = 3EOL, NO"},
            {24, 5, 6, Unused()},
            {1, 0xFF, 6, Unused()},
        };
        for (const auto& c : cases) {
            CfgImage[mm::ZoneWiring + c.zone - 1] = std::uint8_t(c.stored);
            f->show("Zone", c.zone);
            QCOMPARE(f->spin("SpinEdit3")->Value(), c.shown);
            QCOMPARE(Wiring(c.zone), c.shown);
            QCOMPARE(LabelText(*f, "Label10"), c.label);
        }
    }

    void wiringArrowsStayInTheZoneGroupsRange()
    {
        struct {
            int zone;
            int min;
            int max;
        } cases[] = {{20, 6, 8}, {12, 0, 6}, {4, 0, 8}};
        for (const auto& c : cases) {
            f->show("Zone", c.zone);
            TSpinEdit* wiring = f->spin("SpinEdit3");
            // Twelve steps exceed every range, so the value must rest at each bound.
            StepField(wiring, Qt::Key_Up, 12);
            QCOMPARE(Wiring(c.zone), c.max);
            StepField(wiring, Qt::Key_Down, 12);
            QCOMPARE(Wiring(c.zone), c.min);
        }
    }

    void sensitivityShowsItsTimeAndZeroBecomesOne()
    {
        // The label is the stored value times 0.032 s: 15 gives 0.48 and 255 gives 8.16. A stored
        // 0 is rewritten as 1.
        struct {
            int stored;
            int kept;
            QString label;
        } cases[] = {
            {15, 15, Seconds("0.48")},
            {255, 255, Seconds("8.16")},
            {1, 1, Seconds("0.032")},
            {0, 1, Seconds("0.032")},
        };
        for (const auto& c : cases) {
            CfgImage[mm::ZoneSensitivity + 6] = std::uint8_t(c.stored);
            f->show("Zone", 7);
            QCOMPARE(Sensitivity(7), c.kept);
            QCOMPARE(LabelText(*f, "Label7"), c.label);
        }
    }

    void dualAlarmTimeOfZeroIsUnused()
    {
        CfgImage[mm::ZoneDualAlarmTime + 1] = 0;
        f->show("Zone", 2);
        QCOMPARE(LabelText(*f, "Label38"), DualUnused());
        // Any nonzero time shows " sec." in place of the unused text.
        TypeInto(f->spin("SpinEdit43"), "30");
        QCOMPARE(DualAlarm(2), 30);
        QCOMPARE(LabelText(*f, "Label38"), QString(" sec."));
        TypeInto(f->spin("SpinEdit43"), "");
        QCOMPARE(DualAlarm(2), 0);
        QCOMPARE(LabelText(*f, "Label38"), DualUnused());
    }

    // A value typed beyond the range is stored as typed (its low 8 bits) until
    // the field is left; then the field falls back to its nearest bound.
    void typedValueBeyondTheRangeIsStoredUntilTheFieldIsLeft()
    {
        struct {
            const char* field;
            int zone;
            int base;
            const char* typed;
            int storedWhileTyped;
            QString labelWhileTyped;
            int storedAfterLeaving;
            const char* label;
        } cases[] = {
            {"SpinEdit3", 1, mm::ZoneWiring, "9", 9, "", 8, "Label10"},
            {"SpinEdit3", 20, mm::ZoneWiring, "5", 5, "5 = 2EOL, NO", 6, "Label10"},
            {"SpinEdit5", 5, mm::ZoneFunction, "9", 9, "", 8, "Label9"},
            {"SpinEdit2", 6, mm::ZoneSensitivity, "300", 300 & 0xFF, Seconds("9.6"), 255, "Label7"},
            {"SpinEdit43", 8, mm::ZoneDualAlarmTime, "256", 0, DualUnused(), 255, "Label38"},
        };
        for (const auto& c : cases) {
            f->show("Zone", c.zone);
            TSpinEdit* field = f->spin(c.field);
            TypeInto(field, c.typed);
            QCOMPARE(CfgImage[c.base + c.zone - 1], c.storedWhileTyped);
            QCOMPARE(LabelText(*f, c.label), c.labelWhileTyped);
            LeaveField(field);
            QCOMPARE(field->Value(), c.storedAfterLeaving);
            QCOMPARE(CfgImage[c.base + c.zone - 1], c.storedAfterLeaving);
        }
    }

    void clearedFieldStoresItsMinimum()
    {
        struct {
            const char* field;
            int zone;
            int base;
            int stored;
            const char* label;
            QString labelText;
        } cases[] = {
            {"SpinEdit2", 3, mm::ZoneSensitivity, 1, "Label7", "?.??? sec."},
            {"SpinEdit3", 21, mm::ZoneWiring, 6, "Label10", ""},
            {"SpinEdit3", 2, mm::ZoneWiring, 0, "Label10", ""},
            {"SpinEdit5", 3, mm::ZoneFunction, 0, "Label9", ""},
            {"SpinEdit4", 3, mm::ZoneDelay, 0, "Label5", " sec."},
        };
        for (const auto& c : cases) {
            // 7 is in every range, so the stored result comes from the clearing alone.
            CfgImage[c.base + c.zone - 1] = 7;
            f->show("Zone", c.zone);
            TypeInto(f->spin(c.field), "");
            QCOMPARE(CfgImage[c.base + c.zone - 1], c.stored);
            QCOMPARE(LabelText(*f, c.label), c.labelText);
        }
    }

    void functionAndWiringShowTheirTexts()
    {
        // Function texts for the Slovak edition (index 0) and the other edition (index 1), indexed
        // by value 0 to 8.
        const char* functions[2][9] = {
            {"Vstup / Výstup", "Oneskorená", "Deň / Noc", "Vnútorná oneskorená", "Okamžitá",
             "24 hodinová", "Požiarná", "Pulzná - Zap./Vyp.", "Úrovňová - Zap./Vyp."},
            {"Entry / Exit", "Delay", "Day / Night", "Interior delay", "Instant", "24 hour", "FIRE",
             "Pulse - ARM / DisARM", "Latch - ARM / DisARM"}};
        // Wiring 6 has no entry of its own and shows the unused text.
        const char* wirings[] = {"0 = NC", "1 = NO", "2 = 1EOL, NC", "3 = 1EOL, NO", "4 = 2EOL, NC",
                                 "5 = 2EOL, NO", nullptr, "7 = 3EOL, NC", "8 = 3EOL, NO"};
        f->show("Zone", 1);
        for (int v = 0; v <= 8; ++v) {
            TypeInto(f->spin("SpinEdit5"), QString::number(v));
            QCOMPARE(LabelText(*f, "Label9"), QString::fromUtf8(functions[txt::slovak() ? 0 : 1][v]));
            QCOMPARE(Function(1), v);
            TypeInto(f->spin("SpinEdit3"), QString::number(v));
            QCOMPARE(LabelText(*f, "Label10"), wirings[v] ? QString(wirings[v]) : Unused());
        }
    }

    void optionBoxesComposeTheWholeByteAndShowingChangesNone()
    {
        CfgImage[mm::ZoneOptions + 9] = 0xA5;
        CfgImage[mm::ZoneOptions + 10] = 0x5A;
        f->show("Zone", 10);
        // Showing zone 10 leaves its option byte 0xA5 unchanged.
        QCOMPARE(Options(10), 0xA5);
        QVERIFY(f->box("CheckBox1")->isChecked());
        QVERIFY(!f->box("CheckBox2")->isChecked());
        QVERIFY(f->box("CheckBox8")->isChecked());
        f->show("Zone", 11);
        // Showing zone 11 must not write zone 10's boxes into either byte.
        QCOMPARE(Options(10), 0xA5);
        QCOMPARE(Options(11), 0x5A);
        Click(f->box("CheckBox1"));
        // CheckBox1 sets bit 0x80 (0x5A to 0xDA), and then CheckBox7 clears bit 0x02 (to 0xD8).
        QCOMPARE(Options(11), 0xDA);
        Click(f->box("CheckBox7"));
        QCOMPARE(Options(11), 0xD8);
    }

    // Clicking another page's tab leaves the field: the fallback lands in the
    // zone the value was typed for, not in the item of the page opened.
    void leavingAFieldThroughAnotherPageStoresForItsOwnZone()
    {
        f->show("Zone", 20);
        TypeInto(f->spin("SpinEdit2"), "300");
        QTabBar* tabs = f->find<TExtPageControl>("ExtPageControl2")->tabBar();
        // Tab 1 of ExtPageControl2 opens the Partition page.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QCOMPARE(f->editor().ActivePage()->objectName(), QString("Partition"));
        QCOMPARE(Sensitivity(20), 255);
        // Zone 20's 300 falls back to 255 in zone 20, while zone 1 (the Partition page's selected
        // item) keeps 0.
        QCOMPARE(Sensitivity(1), 0);
    }

    // A click on an arrow enters that field before it steps, as a click into
    // its text would: the field being left falls back into its range for its
    // own zone, before the selector's step shows the next zone.
    void clickingAnArrowLeavesTheFieldForItsOwnZone()
    {
        // ZoneFunction + 5 is zone 6's function, the value the field must show after the step.
        CfgImage[mm::ZoneFunction + 5] = 3;
        f->show("Zone", 5);
        TypeInto(f->spin("SpinEdit5"), "9");
        ClickArrow(f->spin("SpinEdit4"), Qt::UpArrow);
        QCOMPARE(Function(5), 8);
        // Leaving clamps zone 5's function 9 to 8, and then the arrow steps zone 5's delay from 0
        // to 1.
        QCOMPARE(CfgImage[mm::ZoneDelay + 4], 1);

        TypeInto(f->spin("SpinEdit5"), "9");
        ClickArrow(f->editor().SpinEdit1, Qt::UpArrow);
        QCOMPARE(f->editor().SpinEdit1->Value(), 6);
        QCOMPARE(Function(5), 8);
        QCOMPARE(Function(6), 3);
        // The selector step shows zone 6 only after zone 5 has kept its clamped 8.
        QCOMPARE(f->spin("SpinEdit5")->Value(), 3);
    }

    void writersAddressTheZoneOfTheSelector()
    {
        f->show("Zone", 24);
        TypeInto(f->spin("SpinEdit4"), "42");
        // Zone 24 is the last byte of the table, at offset 23; zone 1's byte stays 0.
        QCOMPARE(CfgImage[mm::ZoneDelay + 23], 42);
        QCOMPARE(CfgImage[mm::ZoneDelay], 0);
    }

    void captionsOfTheEdition()
    {
        const bool sk = txt::slovak();
        QCOMPARE(LabelText(*f, "Label1"), QString(sk ? "Citlivosť" : "Sensitivity"));
        QCOMPARE(LabelText(*f, "Label37"), QString(sk ? "Duál poplach" : "Dual ALARM"));
        QCOMPARE(LabelText(*f, "Label6"), QString("x 0.032 = "));
        QCOMPARE(f->box("CheckBox5")->text(), QString(sk ? "Ignoruje obnovu (Normu)" : "Ignore RESTORE"));
        QCOMPARE(f->box("CheckBox8")->text(),
                 QString(sk ? "Chránená vo všet. skupinách" : "ALL partition ARM type"));
    }
};

VELOR_QTEST_MAIN(ZonePageTest)
#include "ZonePageTest.moc"
