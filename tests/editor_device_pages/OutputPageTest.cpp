/*
 * Exercises the output page of the configuration editor. Byte 0 of each output's record selects
 * its function, and the function decides which sub-tabs of ExtPageControl3 appear. The sub-tabs
 * reuse shared controls: group O1 with boxes O1_1..O1_8, group O2, and the time fields SpinEdit16
 * and SpinEdit17. Each sub-tab gives these a new caption and points them at a different byte of
 * the record. Tests set bytes, show an output, switch sub-tabs with openTab, and then compare
 * widgets, visibility and record bytes.
 */
#include "support/EditorPageTest.h"
#include "config/CfgImage.h"
#include "platform/qt/ExtPageControl.h"
#include "support/QtTestMain.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include <vector>


namespace {

// Offset of an output's record, counting outputs from 1.
int Record(int output) { return mm::OutputRecords + mm::OutputRecordSize * (output - 1); }

// Copies an output's whole record into ints so a test can compare the record before and after an
// edit.
std::vector<int> RecordBytes(int output)
{
    return {CfgImage + Record(output), CfgImage + Record(output) + mm::OutputRecordSize};
}

} // namespace

class OutputPageTest : public EditorPageTest {
    Q_OBJECT

    TExtPageControl* tabs() { return f->find<TExtPageControl>("ExtPageControl3"); }

    // The page reacts to sub-tab changes made through setCurrentWidget, as a user's switch would
    // make.
    void openTab(const char* name) { tabs()->setCurrentWidget(f->find<QWidget>(name)); }

private slots:
    // Each row lists the sub-tabs expected to be visible for one function, in tab order. The
    // options sheet TabSheet10 comes first for every function, and the functions in the first loop
    // show nothing else.
    void functionShowsItsSubTabs_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<QStringList>("visible");
        const QStringList options{"TabSheet10"};
        const QStringList assign{"TabSheet10", "TabSheet6", "TabSheet7"};
        for (int fn : {0, 1, 3, 5, 6, 13, 14, 16})
            QTest::addRow("function %d", fn) << fn << options;
        QTest::newRow("function 2") << 2 << QStringList{"TabSheet10", "TabSheet8"};
        QTest::newRow("function 4") << 4 << QStringList{"TabSheet10", "TabSheet11"};
        QTest::newRow("function 7") << 7 << QStringList{"TabSheet10", "TabSheet12", "TabSheet7"};
        QTest::newRow("function 8") << 8 << QStringList{"TabSheet10", "TabSheet13", "TabSheet6", "TabSheet7"};
        for (int fn : {9, 10, 11, 12})
            QTest::addRow("function %d", fn) << fn << assign;
        QTest::newRow("function 15") << 15 << QStringList{"TabSheet10", "TabSheet7"};
    }
    void functionShowsItsSubTabs()
    {
        QFETCH(int, function);
        QFETCH(QStringList, visible);
        CfgImage[Record(2)] = std::uint8_t(function);
        f->show("Output", 2);
        openTab(visible.back().toUtf8()); // away from the options, to see the return
        // For an options-only function the last visible tab is TabSheet10 itself, so there the
        // return is not really exercised.
        f->show("Output", 2);
        QCOMPARE(VisibleTabs(tabs()), visible);
        QCOMPARE(tabs()->ActivePage()->objectName(), QString("TabSheet10"));
        QCOMPARE(int(CfgImage[Record(2)]), function);
    }

    // Function byte 20 lies beyond the last function, 16, so it is shown and stored as 16 and
    // carries 16's text.
    void functionTexts_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << 0 << Sk("Nepoužitý", "NOT used");
        QTest::newRow("1") << 1 << 1 << Sk("Riadený UŹÍVATEĽ / MASTER kódom", "USER / MASTER code controled");
        QTest::newRow("9") << 9 << 9
                           << Sk("Signalizácia stavu pamäte poplachov (ALARM MEMORY)", "ALARM MEMORY detection & signaling");
        QTest::newRow("16") << 16 << 16 << Sk("Napájanie AUX - modem GPRS", "AUX - Power supply for GPRS modem");
        QTest::newRow("20 from a file") << 20 << 16 << Sk("Napájanie AUX - modem GPRS", "AUX - Power supply for GPRS modem");
    }
    void functionTexts()
    {
        QFETCH(int, stored);
        QFETCH(int, shown);
        QFETCH(QString, text);
        CfgImage[Record(5)] = std::uint8_t(stored);
        f->show("Output", 5);
        QCOMPARE(f->spin("SpinEdit15")->Value(), shown);
        QCOMPARE(int(CfgImage[Record(5)]), shown);
        QCOMPARE(LabelText(*f, "Label54"), text);
    }

    // While the field has focus, a typed 42 is stored as is, with no text and only the options
    // sub-tab. Leaving the field clamps the value to 16 and writes 16 back.
    void typedFunctionBeyondTheRangeIsStoredUntilLeft()
    {
        CfgImage[Record(1)] = 8;
        f->show("Output", 1);
        TypeInto(f->spin("SpinEdit15"), "42");
        QCOMPARE(int(CfgImage[Record(1)]), 42);
        QCOMPARE(LabelText(*f, "Label54"), QString());
        QCOMPARE(VisibleTabs(tabs()), QStringList{"TabSheet10"});
        LeaveField(f->spin("SpinEdit15"));
        QCOMPARE(int(CfgImage[Record(1)]), 16);
        QCOMPARE(LabelText(*f, "Label54"), Sk("Napájanie AUX - modem GPRS", "AUX - Power supply for GPRS modem"));
    }

    // Output 3's zone mask is checked at fixed offsets 375 to 377. Zone n is bit 7 - (n - 1) % 8
    // of byte 375 + (n - 1) / 8, so zone 1 is 0x80 of 375 and zone 16 is 0x01 of 376. Function 9
    // makes the zone sub-tab TabSheet6 visible.
    void zoneMaskOfOutput3()
    {
        CfgImage[Record(3)] = 9;
        f->show("Output", 3);
        openTab("TabSheet6");
        f->box("O1_ZoneBox")->click();
        QCOMPARE(int(CfgImage[375]), 0x80);
        QCOMPARE(int(CfgImage[376]), 0x00);
        QCOMPARE(int(CfgImage[377]), 0x00);

        CfgImage[375] = 0x00;
        CfgImage[376] = 0x01; // zone 16
        CfgImage[377] = 0x81; // zones 17 and 24
        f->show("Output", 3);
        openTab("TabSheet6");
        for (int z = 1; z <= 24; ++z)
            QCOMPARE(f->box(QString("O%1_ZoneBox").arg(z))->isChecked(), z == 16 || z == 17 || z == 24);
        // Unticking zone 24 clears only bit 0 of byte 377 and leaves byte 376 alone.
        f->box("O24_ZoneBox")->click();
        QCOMPARE(int(CfgImage[377]), 0x80);
        QCOMPARE(int(CfgImage[376]), 0x01);
    }

    // The centre of each zone box must lie within 4 pixels of its number in the header label
    // Label59.
    void zoneStripStandsUnderTheZoneNumbers()
    {
        CfgImage[Record(1)] = 10;
        f->show("Output", 1);
        openTab("TabSheet6");
        QLabel* header = f->find<QLabel>("Label59");
        const QString text = header->text();
        const QFontMetrics metrics(header->font());
        for (int z = 1; z <= 24; ++z) {
            const QString number = QString::number(z);
            // The pattern needs a space before the number and a space or the end after it, so 1
            // cannot match inside 11. Adding 1 skips that leading space, leaving at on the
            // number's first character.
            const int at = text.indexOf(QRegularExpression(QString(" %1( |$)").arg(number))) + 1;
            // The width of the text before the number gives the number's left edge inside the
            // label; mapping it into form coordinates lets it be compared with the box.
            const int left = header->mapTo(&f->form(), QPoint(metrics.horizontalAdvance(text.left(at)), 0)).x();
            const int right = left + metrics.horizontalAdvance(number);
            QCheckBox* box = f->box(QString("O%1_ZoneBox").arg(z));
            const int middle = box->mapTo(&f->form(), box->rect().center()).x();
            QVERIFY2(middle >= left - 4 && middle <= right + 4,
                     qPrintable(QString("zone %1: box at %2, number at %3..%4").arg(z).arg(middle).arg(left).arg(right)));
        }
    }

    // In the options byte, O1_n is bit 8 - n. O1_6 (0x04) switches the Cut-OFF unit in Label56,
    // and O1_1 (0x80) switches the restore unit in Label58; a set bit shows min. and a clear bit
    // shows sec.
    void optionBoxesSwitchTheTimeUnits()
    {
        CfgImage[Record(4) + 2] = 0x04; // Cut-OFF time in minutes
        f->show("Output", 4);
        QCOMPARE(LabelText(*f, "Label56"), QString("min."));
        QCOMPARE(LabelText(*f, "Label58"), QString("sec."));
        f->box("O1_6")->click();
        QCOMPARE(LabelText(*f, "Label56"), QString("sec."));
        QCOMPARE(int(CfgImage[Record(4) + 2]), 0x00);
        f->box("O1_1")->click();
        QCOMPARE(LabelText(*f, "Label58"), QString("min."));
        QCOMPARE(int(CfgImage[Record(4) + 2]), 0x80);
        f->box("O1_6")->click();
        QCOMPARE(LabelText(*f, "Label56"), QString("min."));
        // The byte now carries both unit bits: 0x80 | 0x04 = 0x84.
        QCOMPARE(int(CfgImage[Record(4) + 2]), 0x84);
    }

    // Space toggles the box and its byte, and focus must stay on the box.
    void tickingFromTheKeyboardKeepsTheFocus()
    {
        f->show("Output", 4);
        QCheckBox* box = f->box("O1_6");
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(int(CfgImage[Record(4) + 2]), 0x04);
        QCOMPARE(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(int(CfgImage[Record(4) + 2]), 0x00);
    }

    // SpinEdit16 edits byte 1 and SpinEdit17 edits byte 10 of the record; a cleared field stores
    // 0.
    void timeFieldsStoreTheirBytes()
    {
        CfgImage[Record(6) + 1] = 200;
        CfgImage[Record(6) + 10] = 7;
        f->show("Output", 6);
        QCOMPARE(f->spin("SpinEdit16")->Text(), QString("200"));
        QCOMPARE(f->spin("SpinEdit17")->Text(), QString("7"));
        f->spin("SpinEdit16")->SetText("45");
        f->spin("SpinEdit17")->SetText("");
        QCOMPARE(int(CfgImage[Record(6) + 1]), 45);
        QCOMPARE(int(CfgImage[Record(6) + 10]), 0);
    }

    // On the trouble sub-tab the time fields are hidden, and setting their text must leave the
    // whole record unchanged.
    void timeFieldsStoreNothingOnOtherSubTabs()
    {
        CfgImage[Record(2)] = 4;
        CfgImage[Record(2) + 1] = 30;
        f->show("Output", 2);
        openTab("TabSheet11");
        QVERIFY(!f->spin("SpinEdit16")->isVisible());
        QVERIFY(!f->spin("SpinEdit17")->isVisible());
        const auto before = RecordBytes(2);
        f->spin("SpinEdit16")->SetText("99");
        f->spin("SpinEdit17")->SetText("98");
        QCOMPARE(RecordBytes(2), before);
    }

    // While the field is being typed in, 300 is stored as its low byte, 44. Switching sub-tab
    // leaves the field, which clamps the value to 255 and stores that in byte 1.
    void fieldLeftForAnotherSubTabFallsBackIntoItsOwnByte()
    {
        CfgImage[Record(2)] = 4;
        f->show("Output", 2);
        TypeInto(f->spin("SpinEdit16"), "300");
        QCOMPARE(int(CfgImage[Record(2) + 1]), 300 & 0xFF);
        openTab("TabSheet11");
        QCOMPARE(int(CfgImage[Record(2) + 1]), 255);
    }

    // Each sub-tab captions the shared group for its byte; a tick stores the
    // group's whole byte there and nowhere else.
    void subTabGroupsEditTheirBytes_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("third");
        // Each row gives a function that shows the sub-tab, the sub-tab itself, the record byte
        // its O1 group edits, the group's caption and the text of box O1_3.
        QTest::newRow("options") << 0 << "TabSheet10" << 2
                                 << Sk(" Globálne parametre pre vybraný výstup ", "Global options for output")
                                 << Sk("Aktívny v režime TICHEJ ochrany (SILENT_ARM)", "SILENT_ARM mode check only");
        QTest::newRow("trouble") << 4 << "TabSheet11" << 3
                                 << Sk(" Nastavenie signalizácie porúch ", "Check next troubles")
                                 << Sk("- nepoužité", "Not used - for future use");
        QTest::newRow("partition state") << 7 << "TabSheet12" << 4
                                         << Sk(" Signalizácia stavu skupiny na výstupe ", "Test next partition states")
                                         << Sk("EXIT_TIME - Odchodový čas v skupine", "EXIT_TIME in partition");
        QTest::newRow("zone state") << 8 << "TabSheet13" << 5
                                    << Sk(" Signalizácia stavu zóny na výstupe ", "Signaling next zone actual state")
                                    << Sk("NORMA zóny (reálny technický stav)", "NORMA state in zone");
        QTest::newRow("partition assign")
            << 8 << "TabSheet7" << 9
            << Sk(" Výber skupiny pre signalizovanie udalosti na výstupe ", "Assign partition events to actual selected output")
            << Sk("Pridať Skupinu_3", "Add PARTITION_3");
        QTest::newRow("active timers") << 2 << "TabSheet8" << 11
                                       << Sk(" Výber časovača pre nastavenie AKTÍVNEHO stavu výstupu ",
                                             "Select timer for switch ACTIVE output state")
                                       << Sk("Časovač_3", "Timer_3");
    }
    void subTabGroupsEditTheirBytes()
    {
        QFETCH(int, function);
        QFETCH(QString, tab);
        QFETCH(int, byte);
        QFETCH(QString, caption);
        QFETCH(QString, third);
        CfgImage[Record(7)] = std::uint8_t(function);
        // Presetting 0x01 in the group's byte ticks O1_8. Clicking O1_3 adds 0x20, giving 0x21 in
        // that byte, while every other byte keeps its copied value.
        CfgImage[Record(7) + byte] = 0x01;
        f->show("Output", 7);
        openTab(tab.toUtf8());
        QCOMPARE(f->find<QGroupBox>("O1")->title(), caption);
        QCOMPARE(f->box("O1_3")->text(), third);
        QVERIFY(f->box("O1_8")->isChecked());
        auto expected = RecordBytes(7);
        f->box("O1_3")->click();
        expected[byte] = 0x21;
        QCOMPARE(RecordBytes(7), expected);
    }

    // Function 2's timer sub-tab shows O2 beside O1: O2 edits byte 12 and O1 edits byte 11, and a
    // click on either changes only its own byte.
    void timerSubTabHasTwoGroups()
    {
        CfgImage[Record(8)] = 2;
        f->show("Output", 8);
        openTab("TabSheet8");
        QVERIFY(f->find<QGroupBox>("O2")->isVisible());
        QCOMPARE(f->find<QGroupBox>("O2")->title(), Sk(" Výber časovača pre nastavenie PASÍVNEHO stavu výstupu ",
                                                      "Select timer for switch PASIVE output state"));
        QCOMPARE(f->box("O2_8")->text(), Sk("Časovač_8", "Timer_8"));
        f->box("O2_3")->click();
        QCOMPARE(int(CfgImage[Record(8) + 12]), 0x20);
        QCOMPARE(int(CfgImage[Record(8) + 11]), 0x00);
        f->box("O1_3")->click();
        QCOMPARE(int(CfgImage[Record(8) + 11]), 0x20);
        QCOMPARE(int(CfgImage[Record(8) + 12]), 0x20);
    }

    // Both outputs get function 4, with options 0x11 and 0x22 and trouble bytes 0x42 and 0x84.
    // Output 1's 0x42 has bit 6 set, so O1_2 is ticked on its trouble sub-tab.
    void steppingTheOutputReturnsToTheOptions()
    {
        for (int o : {1, 2}) {
            CfgImage[Record(o)] = 4;
            CfgImage[Record(o) + 2] = std::uint8_t(0x11 * o);
            CfgImage[Record(o) + 3] = std::uint8_t(0x42 * o);
        }
        f->show("Output", 1);
        openTab("TabSheet11");
        QVERIFY(f->box("O1_2")->isChecked());
        const ImageCopy before = CopyOfImage();
        // Stepping to output 2 must return to the options sub-tab, load output 2's options into
        // O1, and write nothing to the image.
        f->spin("SpinEdit1")->StepUp();
        QCOMPARE(tabs()->ActivePage()->objectName(), QString("TabSheet10"));
        QVERIFY(f->box("O1_3")->isChecked()); // output 2's options 0x22
        QVERIFY(ChangesSince(before).empty());
    }

    // With function 8, each listed sub-tab must show exactly its listed names out of all and hide
    // the rest.
    void subTabShowsOnlyItsControls()
    {
        CfgImage[Record(1)] = 8;
        f->show("Output", 1);
        const char* all[] = {"O1", "O2", "SpinEdit16", "SpinEdit17", "O_ZoneBox", "Label55", "Label57", "Label59"};
        const std::pair<const char*, QStringList> shown[] = {
            {"TabSheet10", {"O1", "SpinEdit16", "SpinEdit17", "Label55", "Label57"}},
            {"TabSheet13", {"O1"}},
            {"TabSheet6", {"O_ZoneBox", "Label59"}},
            {"TabSheet7", {"O1"}},
        };
        for (const auto& [tab, visible] : shown) {
            openTab(tab);
            for (const char* name : all)
                QVERIFY2(f->find<QWidget>(name)->isVisible() == visible.contains(name), qPrintable(QString(tab) + " " + name));
        }
        // The Cut-OFF label is empty here because its text is cleared whenever a sub-tab other
        // than the options one is open.
        QCOMPARE(LabelText(*f, "Label55"), QString()); // emptied off the options sub-tab
    }

    void textsOfTheEdition()
    {
        f->show("Output", 1);
        QCOMPARE(LabelText(*f, "Label53"), Sk("Typ : ", "Type : "));
        QCOMPARE(LabelText(*f, "Label55"), Sk("Čas zopnutia Cut-OFF", "Cut-OFF time "));
        QCOMPARE(LabelText(*f, "Label57"), Sk("Čas obnovy poruchy", "RESTORE delay time"));
        QCOMPARE(f->box("O1_8")->text(),
                 Sk("POZITÍVNA polarita (aktívny stav je +12 V=)", "POSITIVE polarity (active out set +12 V=)"));
        // The zone header gives each number three characters, which the zone strip test relies on
        // when it locates the numbers.
        QCOMPARE(LabelText(*f, "Label59"),
                 Sk("Zóny:    1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24",
                    "Zone:    1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24"));
    }
};

VELOR_QTEST_MAIN(OutputPageTest)
#include "OutputPageTest.moc"
