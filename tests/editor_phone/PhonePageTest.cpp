/*
 * Tests the telephone-line page. It covers which controls each sub-tab shows on the shared panel,
 * the tab order, and which sub-tab the page opens on. It also covers how each field reads, clamps
 * and writes its byte of CfgImage for the number the selector picks. The modem sub-tab reads and
 * repairs q_link.ini in the profile directory, so those tests write that file first and compare it
 * byte for byte afterwards. Bytes are set before ShowLine so the fill itself is tested, and the
 * image copy taken after it turns later edits into exact byte changes.
 */
#include "PhoneFixture.h"

#include "config/CfgImage.h"
#include "platform/IniFile.h"
#include "support/QtTestMain.h"

#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>

#include <cstring>

namespace {

// The names of the controls the shared panel shows, sorted.
QStringList ShownControls(const PhonePage& page)
{
    // Only direct, visible children of Panel2 count. Sorting makes the result independent of
    // creation order, so it can be compared with Names.
    QStringList names;
    for (QObject* child : page.Panel2->children())
        if (auto* w = qobject_cast<QWidget*>(child); w && w->isVisible())
            names << w->objectName();
    names.sort();
    return names;
}

// Splits on spaces and sorts, so a case may list the names in any order.
QStringList Names(const char* spaced)
{
    QStringList names = QString(spaced).split(' ', Qt::SkipEmptyParts);
    names.sort();
    return names;
}

QString NoBackup() { return Sk("- NEEXISTUJE záložné volanie !", "- NOT exist BACKUP call !"); }

} // namespace

class PhonePageTest : public PhoneTest {
    Q_OBJECT

private slots:
    // Each sub-tab shows only its own controls, the selector only where it
    // picks a number, and puts the focus on its first field.
    void eachSubTabShowsItsOwnControls()
    {
        struct {
            const char* subTab;
            const char* shown;
            bool selector;
            const char* focused;
        } cases[] = {
            {"LineOptions",
             "SpinEdit20 SpinEdit21 SpinEdit22 SpinEdit23 SpinEdit24 Label68 Label69 Label70 Label71 Label72 "
             "Label73 Label74 Label75 Label76 Label77 L1",
             false, "SpinEdit20"},
            {"LineVoiceCall", "Label83 Label85 SpinEdit20 Label68 Label69 L1", true, "SpinEdit20"},
            {"LineDataCall",
             "SpinEdit21 SpinEdit22 SpinEdit23 SpinEdit24 SpinEdit25 SpinEdit26 SpinEdit27 Label70 Label71 Label72 "
             "Label73 Label74 Label75 Label76 Label77 Label78 Label79 Label80 Label81 L1",
             false, "SpinEdit21"},
            {"LinePhoneNumber",
             "Label83 Label85 SpinEdit21 Label70 Label71 Label82 ComboBox3 ComboBox4 ComboBox5 ComboBox6 SpinEdit20 "
             "Label68 Label69 L1",
             true, "SpinEdit21"},
            {"LineDataCodes", "TreeView1 Label80 L1", false, "TreeView1"},
            {"LineModem",
             "Label83 Label85 Label84 Label86 SpinEdit20 Label68 Label69 SpinEdit23 Label74 Label75 SpinEdit25 "
             "Label78 Label79 SpinEdit21 Label70 Label71 SpinEdit22 Label72 Label73 SpinEdit24 Label76 Label77 "
             "Label82 ComboBox7 BitBtn1 BitBtn2 BitBtn15",
             false, "SpinEdit20"},
        };
        for (const auto& c : cases) {
            ShowLine(*f, c.subTab);
            QCOMPARE(ShownControls(Phone(*f)), Names(c.shown));
            // SpinEdit1 and Label8 form the number selector, which sits on the editor itself,
            // outside the page.
            QCOMPARE(f->editor().SpinEdit1->isVisible(), c.selector);
            QCOMPARE(f->editor().Label8->isVisible(), c.selector);
            QWidget* first = f->find<QWidget>(c.focused);
            // The focus may rest on an inner widget of the field, such as a spin box's line edit,
            // hence the ancestor check.
            QVERIFY2(first->isAncestorOf(QApplication::focusWidget()) || first == QApplication::focusWidget(),
                     c.subTab);
        }
        QCOMPARE(f->find<QPushButton>("BitBtn1")->text(), Sk("Čítanie", "Read"));
        QCOMPARE(f->find<QPushButton>("BitBtn2")->text(), Sk("Zápis", "Write"));
        QCOMPARE(f->find<QPushButton>("BitBtn15")->text(),
                 Sk("Nastavenie Čas && Dátum", "Sychronize Time && Date"));
    }

    // Tab runs through each sub-tab's controls in the sub-tab's order from the
    // first, which has the focus, spin fields and digit boxes included, and
    // Shift+Tab back; whichever sub-tab was shown before.
    void tabRunsThroughTheSubTabsOrder()
    {
        const struct {
            const char* subTab;
            const char* order;
        } cases[] = {
            {"LineOptions", "SpinEdit20 SpinEdit21 SpinEdit22 SpinEdit23 SpinEdit24"},
            {"LineVoiceCall", "SpinEdit20"},
            {"LineDataCall", "SpinEdit21 SpinEdit22 SpinEdit23 SpinEdit26 SpinEdit27 SpinEdit25 SpinEdit24"},
            {"LinePhoneNumber", "SpinEdit21 ComboBox3 ComboBox4 ComboBox5 ComboBox6 SpinEdit20 L1_1"},
            {"LineDataCodes", "TreeView1 ComboBox3 ComboBox4"},
            {"LineModem",
             "SpinEdit20 SpinEdit23 SpinEdit25 SpinEdit21 SpinEdit22 SpinEdit24 ComboBox7 BitBtn1 BitBtn2 BitBtn15"},
        };
        // an event selected, so that the codes sub-tab shows its code's digits
        QTreeWidget* tree = Phone(*f).TreeView1;
        // With a group selected, or no node at all, the digit boxes would be hidden and missing
        // from the codes sub-tab's order.
        tree->setCurrentItem(tree->topLevelItem(0)->child(0));
        for (int round = 0; round < 2; ++round)
            for (int i = 0; i < int(std::size(cases)); ++i) {
                // The second round walks the sub-tabs backwards, so each sub-tab is reached from a
                // different predecessor than in the first round.
                const auto& c = cases[round == 0 ? i : int(std::size(cases)) - 1 - i];
                ShowLine(*f, c.subTab);
                const QStringList order = QString(c.order).split(' ');
                QCOMPARE(FocusStops(Qt::Key_Tab, order.size()), order);
                QCOMPARE(FocusStops(Qt::Key_Backtab, order.size()), order);
            }
    }

    // Without "PhoneTab" the page cannot be reached; with it the page opens on
    // the sub-tab it was left on, at first the options.
    void pageOpensOnTheSubTabItWasLeftOn()
    {
        ConfigEditor& editor = f->editor();
        EditorPage* phone = editor.Page("Phone");
        // With the page turned off, ShowPage("Phone") neither shows its tab nor makes it active.
        editor.SetPhonePageShown(false);
        editor.ShowPage("Zone");
        editor.ShowPage("Phone");
        QVERIFY(!editor.ExtPageControl2->PageVisible(phone));
        QVERIFY(editor.ActivePage() != phone);

        editor.SetPhonePageShown(true);
        editor.ShowPage("Phone");
        QCOMPARE(editor.ActivePage(), phone);
        QCOMPARE(Phone(*f).ExtPageControl4->ActivePage()->objectName(), QString("LineOptions"));
        QVERIFY(f->spin("SpinEdit20")->isVisible());

        // The chosen sub-tab must survive leaving the page for Zone and coming back.
        ShowLine(*f, "LineModem");
        editor.ShowPage("Zone");
        editor.ShowPage("Phone");
        QCOMPARE(Phone(*f).ExtPageControl4->ActivePage()->objectName(), QString("LineModem"));
        QVERIFY(f->find<QPushButton>("BitBtn1")->isVisible());
    }

    // A byte its field cannot show is shown at the nearest bound and stored so.
    void bytesOutOfRangeAreStoredAsShown()
    {
        struct {
            const char* subTab;
            int number;
            int offset;
            int stored;
            const char* field;
            int kept;
            const char* label;
            QString labelText;
        } cases[] = {
            {"LineOptions", 1, 514, 0, "SpinEdit20", 1, "Label69", "sec."},
            {"LineVoiceCall", 3, 984, 12, "SpinEdit20", 8, "Label69", ""},
            {"LinePhoneNumber", 6, 595, 7, "SpinEdit20", 4, "Label69", "Contact ID"},
            {"LineDataCall", 1, 1010, 30, "SpinEdit26", 23, "Label80", ":"},
            {"LineDataCall", 1, 1011, 200, "SpinEdit27", 59, "Label80", ":"},
            {"LineDataCall", 1, 990, 0, "SpinEdit22", 1, "Label73", Sk("", "msg.")},
        };
        for (const auto& c : cases) {
            // Each byte is set beyond its field's range before the fill and is then shown and
            // stored at the nearest bound. For example 12 at 984 (voice number 3) becomes 8, 200
            // at 1011 becomes 59, and 0 at 514 becomes 1.
            CfgImage[c.offset] = std::uint8_t(c.stored);
            ShowLine(*f, c.subTab, c.number);
            QCOMPARE(f->spin(c.field)->Value(), c.kept);
            QCOMPARE(int(CfgImage[c.offset]), c.kept);
            QCOMPARE(LabelText(*f, c.label), c.labelText);
        }
    }

    void backupLabelsSayWhetherTheNumberHasABackup()
    {
        struct {
            const char* subTab;
            int number;
            int offset;
            int backup;
            const char* label;
            QString text;
        } cases[] = {
            {"LineVoiceCall", 5, 986, 5, "Label69",
             Sk("- Opakuje volanie pokial sa nedovolá", "- Call number while exist ERROR")},
            {"LineVoiceCall", 5, 986, 0, "Label69", NoBackup()},
            {"LineVoiceCall", 5, 986, 2, "Label69", ""},
            {"LinePhoneNumber", 2, 1074, 2, "Label71",
             Sk("- Opakuje volanie pokial sa nedovolá", "- Call number <=> Phone number")},
            {"LinePhoneNumber", 2, 1074, 0, "Label71", NoBackup()},
            {"LinePhoneNumber", 2, 1074, 8, "Label71", ""},
        };
        for (const auto& c : cases) {
            // A backup equal to the number's own shows the repeat text, 0 shows that no backup
            // exists, and any other number leaves the label empty. For example, voice number 5
            // with 986 = 5 shows the repeat text.
            CfgImage[c.offset] = std::uint8_t(c.backup);
            ShowLine(*f, c.subTab, c.number);
            QCOMPARE(LabelText(*f, c.label), c.text);
        }
        // typed: the label follows the value stored
        ShowLine(*f, "LineVoiceCall", 5);
        TypeInto(f->spin("SpinEdit20"), "5");
        QCOMPARE(int(CfgImage[986]), 5);
        QCOMPARE(LabelText(*f, "Label69"), Sk("- Opakuje volanie pokial sa nedovolá", "- Call number while exist ERROR"));
        // Clearing the field stores 0, and the label switches to the no-backup text.
        TypeInto(f->spin("SpinEdit20"), "");
        QCOMPARE(int(CfgImage[986]), 0);
        QCOMPARE(LabelText(*f, "Label69"), NoBackup());
    }

    // Data number 4 after number 3: its number, backup, object identifier,
    // protocol and options; only its byte out of range is stored anew.
    void selectorStepsToTheNextDataNumber()
    {
        // Data numbers take eight bytes each from 606, so number 4 starts at 606 + 3 * 8 = 630.
        // The label shows nibble C as ':', D as '-', E as ',', F as '"' and A as '.'.
        const std::uint8_t number4[8] = {0x09, 0x12, 0x34, 0xC5, 0xD6, 0xEF, 0xAA, 0xAA};
        std::memcpy(CfgImage + 606 + 24, number4, 8);
        // Number 4's bytes sit at the same steps as number 2's used below: backup 1076 (1074 for
        // number 2), object ID 999..1000 (995..996), protocol 593 (595 for number 6), options 601
        // (599 for number 2).
        CfgImage[1076] = 9; // backup of number 4, beyond 8
        CfgImage[999] = 0xAB;
        CfgImage[1000] = 0xCD;
        CfgImage[593] = 3;
        // 0x81 has bits 7 and 0 set, so boxes 1 and 8 are checked.
        CfgImage[601] = 0x81;
        ShowLine(*f, "LinePhoneNumber", 3);
        const ImageCopy before = CopyOfImage();
        f->editor().SpinEdit1->StepUp();

        QCOMPARE(f->editor().SpinEdit1->Value(), 4);
        QCOMPARE(LabelText(*f, "Label83"), QString("091234:5-6,\"...."));
        QCOMPARE(f->spin("SpinEdit21")->Value(), 8);
        QCOMPARE(f->find<QComboBox>("ComboBox3")->currentText(), QString("A"));
        QCOMPARE(f->find<QComboBox>("ComboBox4")->currentText(), QString("b"));
        QCOMPARE(f->find<QComboBox>("ComboBox5")->currentText(), QString("C"));
        QCOMPARE(f->find<QComboBox>("ComboBox6")->currentText(), QString("d"));
        QCOMPARE(f->spin("SpinEdit20")->Value(), 3);
        QCOMPARE(LabelText(*f, "Label69"), QString("20 bps, 2300 Hz"));
        for (int box = 1; box <= 8; ++box)
            QCOMPARE(f->box(QString("L1_%1").arg(box))->isChecked(), box == 1 || box == 8);
        // Stepping the selector refills every field, and only the backup 9, beyond 8, is stored
        // anew as 8.
        QCOMPARE(ChangesSince(before), (ImageChanges{{1076, {9, 8}}}));
    }

    // A value typed beyond the range falls back into it when the field is
    // left, also on the way to another number or sub-tab: into the byte it was
    // typed for, never into the next number's.
    void fieldLeftForAnotherNumberStoresIntoItsOwnByte()
    {
        CfgImage[985] = 2;
        ShowLine(*f, "LineVoiceCall", 3);
        // The typed 9 is stored at once, unclamped, into number 3's byte 984.
        TypeInto(f->spin("SpinEdit20"), "9");
        QCOMPARE(int(CfgImage[984]), 9);
        // Leaving for number 4 clamps the value to 8 in 984. Byte 985, number 4's own, keeps its
        // 2, which the field then shows.
        f->editor().SpinEdit1->StepUp();
        QCOMPARE(int(CfgImage[984]), 8);
        QCOMPARE(int(CfgImage[985]), 2);
        QCOMPARE(f->spin("SpinEdit20")->Value(), 2);

        TypeInto(f->spin("SpinEdit20"), "12");
        QTabBar* tabs = Phone(*f).ExtPageControl4->tabBar();
        // Tab 2 is the data-call sub-tab; leaving for it clamps the typed 12 into number 4's byte
        // 985.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
        QCOMPARE(Phone(*f).ExtPageControl4->ActivePage()->objectName(), QString("LineDataCall"));
        QCOMPARE(int(CfgImage[985]), 8);
    }

    // The selector was at 20 on the Zone page: the voice-call sub-tab shows
    // number 1 and sets the selector to 1 of 8.
    void pageOpensOnTheVoiceCallAfterTheZonePageAt20()
    {
        // Zone's selector is set to 20, beyond the phone page's 8 numbers.
        ShowLine(*f, "LineVoiceCall", 3);
        f->show("Zone", 20);
        // 526 is the first byte of voice number 1, eight bytes before number 2's at 534. It is set
        // while the phone page is away, so only the new fill can read it.
        CfgImage[526] = 0x42;
        f->editor().ShowPage("Phone");
        QCOMPARE(Phone(*f).ExtPageControl4->ActivePage()->objectName(), QString("LineVoiceCall"));
        QCOMPARE(f->editor().SpinEdit1->Value(), 1);
        QCOMPARE(f->editor().SpinEdit1->MaxValue(), 8);
        QCOMPARE(LabelText(*f, "Label83"), QString("4200000000000000"));
    }

    void optionBoxesComposeTheByteOfTheNumberShown()
    {
        // 599 is number 2's options byte, and 598 must not change. Box 3 sets bit 5, so 0x41 |
        // 0x20 = 0x61; box 1 then adds bit 7, giving 0xE1.
        CfgImage[599] = 0x41;
        CfgImage[598] = 0x11;
        ShowLine(*f, "LinePhoneNumber", 2);
        const ImageCopy before = CopyOfImage();
        Click(f->box("L1_3"));
        QCOMPARE(ChangesSince(before), (ImageChanges{{599, {0x41, 0x61}}}));
        Click(f->box("L1_1"));
        QCOMPARE(int(CfgImage[599]), 0xE1);

        // Voice number 7's options byte is 518 + 6, and box 8 sets its bit 0.
        ShowLine(*f, "LineVoiceCall", 7);
        Click(f->box("L1_8"));
        QCOMPARE(int(CfgImage[518 + 6]), 0x01);
        QCOMPARE(f->box("L1_8")->text(), Sk("Poplach v skupine 8", "ALARM in partition 8"));
    }

    // A digit box stores its nibble alone; a character that is no hexadecimal
    // digit stores 0 and stays in the box as typed.
    void objectIdentifierDigitsStoreTheirNibbles()
    {
        // Number 2's object ID lies in bytes 995 and 996. ComboBox3 and ComboBox4 are the high and
        // low digit of 995, and ComboBox5 and ComboBox6 those of 996. "F" gives 0xFE, "g" stores 0
        // giving 0x0E, "b" gives 0xB7, an empty sign clears 996 to 0x00, and "a" gives 0xBA.
        CfgImage[995] = 0x07;
        CfgImage[996] = 0x0E;
        ShowLine(*f, "LinePhoneNumber", 2);
        auto* box3 = f->find<QComboBox>("ComboBox3");
        auto* box5 = f->find<QComboBox>("ComboBox5");
        TypeChar(box5, "F");
        QCOMPARE(int(CfgImage[996]), 0xFE);
        TypeChar(box5, "g");
        QCOMPARE(int(CfgImage[996]), 0x0E);
        QCOMPARE(box5->currentText(), QString("g"));
        TypeChar(box3, "b");
        QCOMPARE(int(CfgImage[995]), 0xB7);
        TypeChar(f->find<QComboBox>("ComboBox6"), "");
        QCOMPARE(int(CfgImage[996]), 0x00);
        TypeChar(f->find<QComboBox>("ComboBox4"), "a");
        QCOMPARE(int(CfgImage[995]), 0xBA);
    }

    void captionsOfTheEditions()
    {
        ShowLine(*f, "LineDataCall");
        QCOMPARE(LabelText(*f, "Label72"), Sk("Max.poč.správ v pakete", "Max. msg. in packet"));
        QCOMPARE(LabelText(*f, "Label73"), Sk("", "msg."));
        QCOMPARE(f->find<QGroupBox>("L1")->title(), QString());
        ShowLine(*f, "LinePhoneNumber");
        QCOMPARE(f->find<QGroupBox>("L1")->title(), Sk(" Nastavenia komunikácie pre zvolené telefónne číslo ", ""));
        QCOMPARE(LabelText(*f, "Label82"), Sk("Identifikačné číslo objektu (ID)", "Object ID"));
        ShowLine(*f, "LineOptions");
        QCOMPARE(f->find<QGroupBox>("L1")->title(), Sk(" Parametre telefónnej komunikácie ", "  Phone line parameters  "));
        QCOMPARE(LabelText(*f, "Label68"), Sk("Pauza medzi volaním", "Delay between dial"));
    }

    // Values the modem sub-tab cannot take become 0 and are written back; the
    // rest of the file stays byte for byte.
    void modemSettingsAreRepairedInTheFile()
    {
        // Bell 5 and Speaker -3 are outside their fields, so the fill shows 0 and writes 0. It
        // adds the missing Communication keys after the existing ones and appends the two modem
        // sections. The comment line and the Other section stay as they were.
        TempWinDir::write(SettingsPath(), "; kept\r\n[Communication]\r\nBell=5\r\nSpeaker=-3\r\n[Other]\r\nKey=Value\r\n");
        ShowLine(*f, "LineModem");
        QCOMPARE(f->spin("SpinEdit25")->Value(), 0);
        QCOMPARE(LabelText(*f, "Label79"), QString("CCITT V.21"));
        QCOMPARE(f->spin("SpinEdit24")->Value(), 0);
        QCOMPARE(LabelText(*f, "Label77"), Sk("= Vypnutý", "= OFF"));
        const std::string after = "; kept\r\n[Communication]\r\nBell=0\r\nSpeaker=0\r\nDial type=0\r\n"
                                  "Detect line tone=0\r\n[Other]\r\nKey=Value\r\n"
                                  "[Modem database]\r\n0=Default modem\r\n[Active modem]\r\nName=Default modem\r\n";
        QCOMPARE(TempWinDir::read(SettingsPath()), after);

        // Typing changes only the Bell line of the file.
        TypeInto(f->spin("SpinEdit25"), "3");
        QCOMPARE(LabelText(*f, "Label79"), QString("Bell 103 (Answer)"));
        std::string typed = after;
        typed.replace(typed.find("Bell=0"), 6, "Bell=3");
        QCOMPARE(TempWinDir::read(SettingsPath()), typed);
    }

    // The list is the database's; a name that the list does not hold selects
    // nothing, and the fill stores the default modem in its place; picking an
    // entry stores that entry.
    void modemListComesFromTheDatabase()
    {
        // An active name the list lacks ("Z"), or an empty one, selects nothing, and the file then
        // stores "Default modem" as the name. Entry 0 is rewritten as "Default modem", while key 3
        // keeps its number even though key 2 is missing.
        struct {
            const char* active;
            QString shown;
            const char* stored;
        } cases[] = {{"Z", "", "Default modem"}, {"", "", "Default modem"}, {"B", "B", "B"}};
        ShowLine(*f, "LineModem");
        for (const auto& c : cases) {
            TempWinDir::write(SettingsPath(), std::string("[Modem database]\n0=X\n1=A\n3=B\n[Active modem]\nName=")
                                                  + c.active + "\n");
            // This refills the shown sub-tab, which reads the file just written.
            f->editor().ExtPageControl2Change();
            auto* list = f->find<QComboBox>("ComboBox7");
            QCOMPARE(list->count(), 3);
            QCOMPARE(list->itemText(0), QString("Default modem"));
            QCOMPARE(list->itemText(1), QString("A"));
            QCOMPARE(list->itemText(2), QString("B"));
            QCOMPARE(list->currentText(), c.shown);
            QCOMPARE(TempWinDir::read(SettingsPath()),
                     std::string("[Modem database]\n0=Default modem\n1=A\n3=B\n[Active modem]\nName=") + c.stored
                         + "\n[Communication]\nBell=0\nDial type=0\nDetect line tone=0\nSpeaker=0\n");
        }
        auto* list = f->find<QComboBox>("ComboBox7");
        list->setFocus();
        // From "B", the last entry, Up selects "A", and "A" is written as the active name at once.
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(list->currentText(), QString("A"));
        QCOMPARE(platform::IniFile(SettingsPath()).ReadString("Active modem", "Name", ""), std::string("A"));
    }

    // A settings file that cannot be written is reported once for a fill and
    // once for a change, and the sub-tab is shown all the same.
    void settingsFileThatCannotBeWrittenIsReportedOncePerFill()
    {
        // VELOR_WINDIR is pointed at a regular file, so writing q_link.ini beneath it must fail.
        QTemporaryDir dir;
        const std::string plain = dir.filePath("plain").toStdString();
        TempWinDir::write(plain, "a file where the Windows directory should be");
        ShowLine(*f, "LineModem");
        // The variable is set only after the first ShowLine, so only the refill below meets the
        // failing write.
        qputenv("VELOR_WINDIR", QByteArray::fromStdString(plain));
        const auto message = QString::fromStdString("Unable to write to " + plain + "/q_link.ini.");

        f->editor().ExtPageControl2Change();
        // The fill writes several keys but reports one message, and the sub-tab is still filled
        // with its defaults.
        QCOMPARE(f->boxes.shown.size(), 1);
        QCOMPARE(f->boxes.shown[0].text, message);
        QVERIFY(f->spin("SpinEdit25")->isVisible());
        QCOMPARE(f->find<QComboBox>("ComboBox7")->itemText(0), QString("Default modem"));

        // The change is its own write, so it adds exactly one message. Switching to the options
        // sub-tab writes no settings and adds none.
        TypeInto(f->spin("SpinEdit24"), "1");
        QCOMPARE(f->boxes.shown.size(), 2);
        QCOMPARE(LabelText(*f, "Label77"), Sk("= Zapnutý", "= ON"));
        ShowLine(*f, "LineOptions");
        QCOMPARE(f->boxes.shown.size(), 2);
    }
};

VELOR_QTEST_MAIN(PhonePageTest)
#include "PhonePageTest.moc"
