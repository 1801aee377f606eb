/*
 * Tests the main window under Qt Test by building a fresh TForm1 for each case, with a temporary
 * Windows directory and scripted message boxes set up in init and torn down in cleanup. start()
 * may seed q_link.ini first, so each test can choose the settings the form reads while it is
 * built. The cases check the start-up state, the menu, mode and tab switches, the editor's pages
 * and selector, the manual and install-code settings, and starts whose settings file cannot be
 * written.
 */
#include "config/CfgImage.h"
#include "platform/IniFile.h"
#include "platform/qt/ExtPageControl.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/SpinEdit.h"
#include "support/FormFixture.h"
#include "support/HangGuard.h"
#include "support/QtTestMain.h"
#include "support/ScriptedBoxes.h"
#include "support/TempWinDir.h"
#include "text/Edition.h"
#include "text/MainTexts.h"
#include "ui/HardwareTestTab.h"
#include "ui/MainWindow.h"
#include "ui/ObjectTab.h"
#include "ui/editor/ConfigEditor.h"
#include "ui/editor/EditorPage.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Converts the UTF-8 C strings of the text tables, some of which hold non-ASCII letters, so they
// compare equal with what the widgets show.
QString Q8(const char* s) { return QString::fromUtf8(s); }

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempWinDir> dir;
    // Holds each message box the form shows (title, text and icon), so tests can count and check
    // them instead of waiting on a real dialog.
    std::unique_ptr<ScriptedBoxes> boxes;

    // The settings file must be written before the form is constructed, because the form reads it
    // while it is built; an empty argument leaves the directory without a file.
    std::unique_ptr<TForm1> start(const std::string& ini = {})
    {
        if (!ini.empty())
            TempWinDir::write(dir->file("q_link.ini"), ini);
        return std::make_unique<TForm1>();
    }

private slots:
    // Qt Test runs this before every test, so each form starts with its own empty directory and an
    // empty box record.
    void init()
    {
        dir = std::make_unique<TempWinDir>();
        boxes = std::make_unique<ScriptedBoxes>();
    }
    // Runs after every test; the boxes are dropped before the directory they may refer to.
    void cleanup()
    {
        boxes.reset();
        dir.reset();
    }

    void startsInProgrammingModeWithTheStartUpImage()
    {
        // Both are filled with a non-zero pattern so the checks below prove that construction
        // overwrote every byte.
        std::memset(CfgImage, 0x77, sizeof CfgImage);
        std::memset(NameBanks, 0x77, sizeof NameBanks);
        auto form = start();
        const auto& t = txt::mainTexts();

        QCOMPARE(form->windowTitle(), Q8(t.TitlePrefix));
        QCOMPARE(form->size(), QSize(640, 480));
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QCOMPARE(VisibleTabs(form->ExtPageControl1),
                 QStringList({"TabSheet4", "TabSheet5", "TabSheet14", "TabSheet15"}));
        QCOMPARE(form->ExtPageControl1->ActivePage(), form->TabSheet4);
        QCOMPARE(form->TabSheet4->ActivePage()->objectName(), QString("Zone"));
        QCOMPARE(form->TabSheet4->SpinEdit1->Value(), 1);
        QCOMPARE(form->Link.LinkMode, 3);
        QCOMPARE(form->Link.LinkState, 0);
        QCOMPARE(form->Link.LinkStep, 0);

        QVERIFY(form->Timer1->isActive());
        QCOMPARE(form->Timer1->interval(), 200);
        QCOMPARE(form->Timer1->timerType(), Qt::PreciseTimer);
        QVERIFY(form->ModemTimer->isActive());
        QCOMPARE(form->ModemTimer->interval(), 200);
        QVERIFY(form->TimeOut->isActive());
        QCOMPARE(form->TimeOut->interval(), 100);

        // the image: zero but for the 24 empty user codes; every bank zero
        for (int a = 0; a < mm::ImageSize; ++a) {
            const int rel = a - mm::UserCodeRecords;
            // Each user code record takes 7 bytes and only its first 2 are 0xFF, over 24 records
            // (168 bytes); for example rel 7 gives 7 % 7 = 0, so 0xFF is expected, while rel 9
            // gives 2, so 0 is expected.
            const bool emptyDigits = rel >= 0 && rel < 24 * 7 && rel % 7 < 2;
            QVERIFY2(CfgImage[a] == (emptyDigits ? 0xFF : 0), qPrintable(QString::number(a)));
        }
        QVERIFY(std::all_of(&NameBanks[0][0], &NameBanks[0][0] + sizeof NameBanks, [](auto b) { return b == 0; }));
        QCOMPARE(InitInstallCode[0], 0x71);
        QCOMPARE(InitInstallCode[1], 0x39);
        QVERIFY(boxes->shown.isEmpty());
    }

    void theMenuShowsFiveItemsWithTheirCommands()
    {
        auto form = start();
        const auto& t = txt::mainTexts();
        QStringList tops;
        for (QAction* a : form->menuBar()->actions())
            if (a->isVisible())
                tops << a->text();
        QCOMPARE(tops, QStringList({Q8(t.FileMenu), Q8(t.ModeMenu), Q8(t.OptionsMenu), Q8(t.UserMenu),
                                    Q8(t.HelpMenu)}));
        // N4 is a menu that exists but is hidden and untitled, so it does not count among the five
        // visible top-level items.
        QVERIFY(!form->N4->menuAction()->isVisible());
        QVERIFY(form->N4->title().isEmpty());

        struct Item {
            const char* name;
            const char* caption;
            QKeySequence shortcut;
        } items[] = {
            {"Loa1", t.Loa1, Qt::Key_F2},
            {"Save2", t.Save2, Qt::Key_F3},
            {"Exit2", t.Exit2, {}},
            {"Connection1", t.Connection1, {}},
            {"Test1", t.Test1, {}},
            {"LocalCfg", t.LocalCfg, Qt::Key_F5},
            {"ModemCfg", t.ModemCfg, Qt::Key_F6},
            {"Registration", t.Registration, Qt::Key_F1},
            {"UserCfg", t.UserCfg, QKeySequence(Qt::CTRL | Qt::Key_F1)},
            {txt::edition().manualItem, t.Manul1, {}},
            {"About1", t.About1, {}},
        };
        for (const auto& item : items) {
            auto* action = form->findChild<QAction*>(item.name);
            QVERIFY2(action, item.name);
            QCOMPARE(action->text(), Q8(item.caption));
            QCOMPARE(action->shortcut(), item.shortcut);
        }
        // The edition picks which text table is compiled in, so the literal captions are checked
        // only for the active edition.
        if (txt::slovak()) {
            QCOMPARE(Q8(t.Registration), QString("&Registrácia  ..."));
            QCOMPARE(Q8(t.TitlePrefix), QString("VELOR  =Verzia  13.2= :   "));
        } else {
            QCOMPARE(Q8(t.Connection1), QString("Up/Down Load"));
            QCOMPARE(Q8(t.TitlePrefix), QString("VELOR  =Version  13.2= :   "));
        }
        QVERIFY(!form->Connection1->isEnabled());
        QVERIFY(form->Test1->isEnabled());
    }

    void modeCommandsChooseTabsAndResetTheLink()
    {
        auto form = start();
        // The log, state and step are given non-default values first, so the mode command can be
        // seen to clear all of them.
        form->TabSheet1->AddLogLine("TxD = ^86^00");
        form->Link.LinkState = 100;
        form->Link.LinkStep = 7;

        form->Test1->trigger();
        QCOMPARE(VisibleTabs(form->ExtPageControl1), QStringList({"TabSheet1", "TabSheet15"}));
        QCOMPARE(form->ExtPageControl1->ActivePage()->objectName(), QString("TabSheet1"));
        QCOMPARE(form->Link.LinkMode, 0);
        QCOMPARE(form->Link.LinkState, 0);
        QCOMPARE(form->Link.LinkStep, 0);
        QCOMPARE(form->TabSheet1->LogLineCount(), 0);
        QVERIFY(form->findChild<QPlainTextEdit*>("Memo2")->toPlainText().isEmpty());
        QVERIFY(form->Connection1->isEnabled());
        QVERIFY(!form->Test1->isEnabled());

        // A non-default editor page is chosen first, so returning to programming mode can be seen
        // to reset the editor to its Zone page.
        form->TabSheet4->ShowPage("Timer");
        form->Connection1->trigger();
        QCOMPARE(VisibleTabs(form->ExtPageControl1),
                 QStringList({"TabSheet4", "TabSheet5", "TabSheet14", "TabSheet15"}));
        QCOMPARE(form->ExtPageControl1->ActivePage(), form->TabSheet4);
        QCOMPARE(form->TabSheet4->ActivePage()->objectName(), QString("Zone"));
        QCOMPARE(form->Link.LinkMode, 3);
        QCOMPARE(form->Link.LinkState, 0);
    }

    void tabSwitchesSetTheLinkModeAndState()
    {
        auto form = start();
        struct Case {
            const char* tab;
            int mode;
            int state;
        } cases[] = {
            {"TabSheet15", 6, 800}, {"TabSheet5", 4, 300}, {"TabSheet4", 3, 0},
            {"TabSheet15", 6, 800}, {"TabSheet4", 3, 0},
        };
        for (const auto& c : cases) {
            // These fields are set to non-default values before every switch. The switch must
            // reset the state, editor row and combo, but leave LinkStep at 9.
            form->Link.LinkState = 123;
            form->Link.LinkStep = 9;
            form->TabSheet4->EditRow = 4;
            form->TabSheet4->ComboBox1->setCurrentIndex(2);
            form->ExtPageControl1->SetActivePage(form->findChild<QWidget*>(c.tab));
            QCOMPARE(form->Link.LinkMode, c.mode);
            QCOMPARE(form->Link.LinkState, c.state);
            QCOMPARE(form->Link.LinkStep, 9);
            QCOMPARE(form->TabSheet4->EditRow, 0);
            // The combo is reset only on the programming tab, so it is checked only for mode 3.
            if (c.mode == 3)
                QCOMPARE(form->TabSheet4->ComboBox1->currentIndex(), 0);
        }

        // "Objekt" leaves a running process alone
        form->Link.LinkState = 101;
        form->ExtPageControl1->SetActivePage(form->TabSheet14);
        QCOMPARE(form->Link.LinkMode, 3);
        QCOMPARE(form->Link.LinkState, 101);
        form->ExtPageControl1Change();
        QCOMPARE(form->Link.LinkState, 101);
        form->ExtPageControl1->SetActivePage(form->TabSheet4);
        QCOMPARE(form->Link.LinkState, 0);
    }

    void phonePageFollowsTheSetting()
    {
        auto hidden = start();
        auto* editor = hidden->TabSheet4;
        QVERIFY(!editor->ExtPageControl2->PageVisible(editor->Page("Phone")));
        editor->ShowPage("Phone");
        QCOMPARE(editor->ActivePage()->objectName(), QString("Zone"));
        // With the Phone page hidden, the editor's page control shows 11 tabs.
        QCOMPARE(VisibleTabs(editor->ExtPageControl2).size(), 11);
        hidden.reset();

        auto shown = start("[Communication]\nPhoneTab=5\n");
        editor = shown->TabSheet4;
        QVERIFY(editor->ExtPageControl2->PageVisible(editor->Page("Phone")));
        editor->ShowPage("Phone");
        QCOMPARE(editor->ActivePage()->objectName(), QString("Phone"));
        // The stored value 5 is written back as 1, so any non-zero PhoneTab is kept as 1.
        QCOMPARE(platform::IniFile(dir->file("q_link.ini")).ReadString("Communication", "PhoneTab", ""),
                 std::string("1"));
    }

    void selectorFollowsThePageItems()
    {
        auto form = start();
        auto* editor = form->TabSheet4;
        // Nineteen steps up from 1 bring the selector to 20.
        for (int i = 1; i < 20; ++i)
            editor->SpinEdit1->StepUp();
        QCOMPARE(editor->SpinEdit1->Value(), 20);
        editor->ShowPage("Partition");
        // Partition has 8 items, so the selector resets to 1 and the twelve steps below stop at 8.
        QCOMPARE(editor->SpinEdit1->Value(), 1);
        QCOMPARE(editor->SpinEdit1->MaxValue(), 8);
        for (int i = 0; i < 12; ++i)
            editor->SpinEdit1->StepUp();
        QCOMPARE(editor->SpinEdit1->Value(), 8);
        editor->ShowPage("System");
        QVERIFY(editor->SpinEdit1->isHidden());
        QVERIFY(editor->Label8->isHidden());
        editor->ShowPage("Partition");
        // Each page keeps its own selector value: Partition shows 8 again after System, where the
        // selector and its label were hidden.
        QCOMPARE(editor->SpinEdit1->Value(), 8);
        QVERIFY(!editor->SpinEdit1->isHidden());
        QVERIFY(editor->SpinEdit1->editor()->isReadOnly());
    }

    void premisesTextsTakeAtMost255Characters()
    {
        auto form = start();
        const auto& t = txt::mainTexts();
        form->TabSheet14->Build();
        // The 13 edits are named Edit2 to Edit14, and their labels ObjectLabel1 to ObjectLabel13.
        for (int i = 0; i < 13; ++i) {
            auto* edit = form->TabSheet14->findChild<QLineEdit*>(QString("Edit%1").arg(i + 2));
            QVERIFY(edit);
            QCOMPARE(edit->maxLength(), 255);
            QCOMPARE(form->TabSheet14->findChild<QLabel*>(QString("ObjectLabel%1").arg(i + 1))->text(),
                     Q8(t.ObjectLabels[i]));
        }
    }

    void missingManualNamesTheEditionsFile()
    {
        auto form = start();
        // The temporary directory holds no manual, so opening it must fail. The previous working
        // directory is restored before the checks, so a failing QCOMPARE cannot leave later tests
        // in the wrong folder.
        const QString before = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(dir->path()));
        form->Manul1->trigger();
        QDir::setCurrent(before);
        QCOMPARE(boxes->shown.size(), 1);
        QCOMPARE(boxes->shown[0].text, txt::slovak() ? QString("Chyba pri načítavaní súboru \"velor_sk.pdf\" !")
                                                     : QString("Can't open \"velor_en.pdf\" file !"));
    }

    void initInstallCodeComesFromItsSetting()
    {
        // The returned form is destroyed at once; only the global install code it set is checked.
        // The digits are read as hex pairs, so 1234 gives 0x12 and 0x34.
        start("[Access]\nInit install code=1234\n");
        QCOMPARE(InitInstallCode[0], 0x12);
        QCOMPARE(InitInstallCode[1], 0x34);
        // A value with a non-hex digit leaves the same two bytes seen at a start without the
        // setting.
        start("[Access]\nInit install code=12a4\n");
        QCOMPARE(InitInstallCode[0], 0x71);
        QCOMPARE(InitInstallCode[1], 0x39);
    }

    void settingsFileThatCannotBeWrittenIsReportedOnce()
    {
        const std::string plain = dir->file("plain");
        TempWinDir::write(plain, "a file where the Windows directory should be");
        // The Windows directory is pointed at a plain file, so q_link.ini cannot be created under
        // it.
        qputenv("VELOR_WINDIR", QByteArray::fromStdString(plain));
        auto form = start();
        QCOMPARE(boxes->shown.size(), 1);
        QCOMPARE(boxes->shown[0].title, QString("VELOR"));
        QCOMPARE(boxes->shown[0].icon, platform::MsgIcon::Error);
        QCOMPARE(boxes->shown[0].text, QString::fromStdString("Unable to write to " + plain + "/q_link.ini."));
        // After the one error box the form still starts normally: its timers run and its title is
        // set.
        QVERIFY(form->Timer1->isActive());
        QCOMPARE(form->windowTitle(), Q8(txt::mainTexts().TitlePrefix));
    }

    // A folder or a FIFO where the settings file should be: the start neither
    // ends nor waits; it runs with the defaults and says the file cannot be written.
    void settingsFileThatIsNoFileStartsWithTheDefaults()
    {
        const std::string path = dir->file("q_link.ini");
        // Both functions take a path and a mode, so one loop tries a folder and then a FIFO at the
        // settings file's path.
        for (auto make : {mkdir, mkfifo}) {
            boxes->shown.clear();
            QCOMPARE(make(path.c_str(), 0755), 0);
            std::unique_ptr<TForm1> form;
            {
                // The guard's scope covers only construction, where opening a FIFO as the settings
                // file could block.
                HangGuard guard;
                form = start();
            }
            QCOMPARE(boxes->shown.size(), 1);
            QCOMPARE(boxes->shown[0].text, QString::fromStdString("Unable to write to " + path + "."));
            // The defaults are used: the data folder is the working directory and the PC-to-modem
            // speed is 115200.
            QCOMPARE(form->Settings.DataDir, QDir::currentPath().toStdString());
            QCOMPARE(form->Settings.PcModem, 115200);
            QVERIFY(form->Timer1->isActive());
            // The node is removed so the next make in the loop, which fails on an existing path,
            // can succeed.
            QCOMPARE(remove(path.c_str()), 0);
        }
    }
};

VELOR_QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
