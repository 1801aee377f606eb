// The main window's side of the local link: the starters, what the engine
// shows, the ports at start and the Options menu's dialogs.
#include "config/CfgImage.h"
#include "peers/PtyLine.h"
#include "platform/ComPorts.h"
#include "platform/IniFile.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/StatusBar.h"
#include "support/QtTestMain.h"
#include "support/ScriptedBoxes.h"
#include "support/TempWinDir.h"
#include "text/Edition.h"
#include "text/LinkTexts.h"
#include "text/MainTexts.h"
#include "ui/HardwareTestTab.h"
#include "ui/MainWindow.h"
#include "ui/editor/ConfigEditor.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTest>

#include <memory>

using platform::MsgResult;

namespace {

QString Q8(const char* s) { return QString::fromUtf8(s); }

} // namespace

class LinkWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempWinDir> dir;
    std::unique_ptr<ScriptedBoxes> answers;
    std::unique_ptr<TForm1> form;

    // The process combo box on TabSheet4, which the starter tests type into and pick from.
    QComboBox* box() { return form->TabSheet4->ComboBox1; }

    // Empties the edit field, then sends one KeyPress per character with Qt::Key_unknown and the
    // character as its text, so the box gets text input rather than key codes and non-ASCII
    // letters arrive unchanged.
    void type(const QString& text)
    {
        box()->lineEdit()->clear();
        for (QChar c : text) { // as a keyboard sends it, Slovak letters too
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box()->lineEdit(), &press);
        }
    }
    // setCurrentIndex alone does not emit activated, which Qt reserves for user choices, so the
    // signal is emitted by hand to reach the window's handler.
    void pick(int item)
    {
        box()->setCurrentIndex(item);
        emit box()->activated(item);
    }

private slots:
    void init()
    {
        dir = std::make_unique<TempWinDir>();
        answers = std::make_unique<ScriptedBoxes>();
        form = std::make_unique<TForm1>();
        // With the timer stopped the engine advances only when a test calls Timer1Timer, so each
        // tick is counted exactly.
        form->Timer1->stop(); // the tests tick by hand
    }
    void cleanup()
    {
        // The reverse of init: the window goes before the scripted boxes and the temporary
        // directory it was built with.
        form.reset();
        answers.reset();
        dir.reset();
    }

    // Columns: the typed text, the item it should select and the LinkState it should start. An
    // unmatched letter such as "x" leaves item 0 and state 0; the "n" and "č" rows match only in
    // the Slovak edition.
    void typedLettersSelectAnItemAndStartItsProcess_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("state");
        const bool sk = txt::slovak();
        QTest::newRow("t") << "t" << 3 << 600;
        QTest::newRow("x") << "x" << 0 << 0;
        QTest::newRow("j") << "j" << 4 << 700;
        QTest::newRow("r") << "r" << 1 << 100;
        QTest::newRow("n") << "n" << (sk ? 1 : 0) << (sk ? 100 : 0);
        QTest::newRow("č") << "č" << (sk ? 3 : 0) << (sk ? 600 : 0);
    }
    void typedLettersSelectAnItemAndStartItsProcess()
    {
        QFETCH(QString, typed);
        QFETCH(int, item);
        QFETCH(int, state);
        // A nonzero starting state shows that typing overwrites it, including with 0 when nothing
        // matches.
        form->Link.LinkState = 2;
        type(typed);
        QCOMPARE(box()->currentIndex(), item);
        QCOMPARE(box()->currentText(), Q8(txt::mainTexts().ComboBox1Items[item]));
        QCOMPARE(form->Link.LinkMode, 3);
        QCOMPARE(form->Link.LinkState, state);
        QVERIFY(answers->shown.isEmpty());
    }

    // The scripted replies, how many boxes should be shown, and the resulting state: only two Ok
    // replies start the write (200), and a Cancel on the first box stops before the second is
    // shown.
    void writeIsAskedForTwice_data()
    {
        QTest::addColumn<QList<int>>("replies");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("state");
        const int ok = int(MsgResult::Ok), cancel = int(MsgResult::Cancel);
        QTest::newRow("both confirmed") << QList<int>{ok, ok} << 2 << 200;
        QTest::newRow("first cancelled") << QList<int>{cancel} << 1 << 0;
        QTest::newRow("second cancelled") << QList<int>{ok, cancel} << 2 << 0;
    }
    void writeIsAskedForTwice()
    {
        QFETCH(QList<int>, replies);
        QFETCH(int, asked);
        QFETCH(int, state);
        const auto& t = txt::linkTexts();
        for (int r : replies)
            answers->next.push_back(MsgResult(r));
        // 101 stands for a process already running, which a refused write must reset to 0.
        form->Link.LinkState = 101;

        pick(2);
        QCOMPARE(answers->shown.size(), asked);
        QCOMPARE(answers->shown[0].text, Q8(t.WriteQuestion));
        QCOMPARE(answers->shown[0].title, Q8(t.WriteQuestionTitle));
        QCOMPARE(answers->shown[0].buttons, platform::MsgButtons::OkCancel);
        QCOMPARE(answers->shown[0].defaultButton, MsgResult::Cancel);
        if (asked == 2) {
            QCOMPARE(answers->shown[1].text, Q8(t.WriteConfirm));
            QCOMPARE(answers->shown[1].title, Q8(t.WriteConfirmTitle));
        }
        // The box shows the write item only when the write started; otherwise it falls back to
        // item 0.
        QCOMPARE(box()->currentIndex(), state == 200 ? 2 : 0);
        QCOMPARE(form->Link.LinkState, state);

        // the speed button asks the same and leaves the box alone
        answers->shown.clear();
        for (int r : replies)
            answers->next.push_back(MsgResult(r));
        form->Link.LinkState = 101;
        form->TabSheet4->SpeedButton3->click();
        QCOMPARE(answers->shown.size(), asked);
        // Unlike picking from the box, a refused speed button leaves the running state at 101.
        QCOMPARE(form->Link.LinkState, state == 200 ? 200 : 101);
    }

    // Picking item 1 while its process is at 101 restarts it at its first state, 100.
    void pickingTheRunningItemAgainRestartsIt()
    {
        pick(1);
        form->Link.LinkState = 101;
        pick(1);
        QCOMPARE(form->Link.LinkState, 100);
    }

    void speedButtonsStartTheirProcesses()
    {
        box()->setCurrentIndex(0);
        form->TabSheet4->SpeedButton1->click();
        QCOMPARE(form->Link.LinkState, 600);
        form->TabSheet4->SpeedButton2->click();
        QCOMPARE(form->Link.LinkState, 100);

        // The first Cancel refuses the journal reminder and keeps state 100; the second click,
        // with no scripted reply left, starts the journal at 700.
        answers->next = {MsgResult::Cancel};
        form->TabSheet4->SpeedButton4->click();
        QCOMPARE(form->Link.LinkState, 100);
        form->TabSheet4->SpeedButton4->click();
        QCOMPARE(form->Link.LinkState, 700);
        QCOMPARE(answers->shown.size(), 2);
        QCOMPARE(answers->shown[0].text, Q8(txt::linkTexts().JournalReminder));
        QCOMPARE(answers->shown[0].title, Q8(txt::linkTexts().JournalReminderTitle));
        QCOMPARE(answers->shown[0].defaultButton, MsgResult::Cancel);
        QCOMPARE(box()->currentIndex(), 0);
    }

    // With no port the requests go nowhere: logged all the same, and the
    // check shows its error text.
    void theEngineLogsToMemo2AndShowsInPanel0()
    {
        HardwareTestTab* tab = form->TabSheet1;
        tab->ClearLog();
        form->Timer1Timer();
        // The first tick sends the connection-check request, and it is logged even though no port
        // is open.
        QCOMPARE(tab->LogLines(), QStringList{"TxD = ^86^00"});
        form->Timer1Timer();
        QCOMPARE(form->StatusBar1->PanelText(0), Q8(txt::linkTexts().PanelLinkError));

        // One logged line plus 99 gives 100; the next tick makes 101, and within two more ticks
        // the log has been emptied down to a fresh request line.
        for (int i = 0; i < 99; ++i)
            tab->AddLogLine("old");
        form->Timer1Timer();
        QCOMPARE(tab->LogLineCount(), 101);
        form->Timer1Timer();
        form->Timer1Timer();
        QCOMPARE(tab->LogLines(), QStringList{"TxD = ^86^00"});
    }

    void optionsMenuOpensTheConnectionDialogs()
    {
        QStringList opened;
        // trigger() blocks inside the dialog's modal loop, so closeNext must be armed before each
        // trigger: its zero-delay timer runs inside that loop, records the dialog's object name
        // and closes it with btCancel.
        auto closeNext = [&] {
            QTimer::singleShot(0, this, [&] {
                QWidget* dialog = QApplication::activeModalWidget();
                QVERIFY(dialog);
                opened << dialog->objectName();
                dialog->findChild<QPushButton*>("btCancel")->click();
            });
        };
        closeNext();
        form->LocalCfg->trigger();
        closeNext();
        form->ModemCfg->trigger();
        QCOMPARE(opened, QStringList({"FormLocal", "FormModem"}));
        QCOMPARE(form->LocalCfg->shortcut(), QKeySequence(Qt::Key_F5));
        QCOMPARE(form->ModemCfg->shortcut(), QKeySequence(Qt::Key_F6));
    }

    // The start opens the configured port at the speed the port was created
    // with and keeps the stored speed for the dialog; leaving closes it.
    void theStartOpensTheLocalPortAndTheEndClosesIt()
    {
        // The window is rebuilt after the port mapping and ini file exist, because the constructor
        // opens the ports.
        form.reset();
        peers::PtyLine line;
        // COM1 is mapped to the pseudo-terminal's slave side, whose line speed the test reads
        // back.
        peers::LinkComPort(1, line.SlavePath());
        TempWinDir::write(dir->file("q_link.ini"), "[Communication]\nLocal=1\nVELOR<->Modem=1200\n");
        form = std::make_unique<TForm1>();
        QVERIFY(form->LocalPort.IsOpen());
        // The line runs at 4800 while the port object keeps the ini's 1200 for the dialog.
        QCOMPARE(line.Speed(), 4800u);
        QCOMPARE(form->LocalPort.BaudRate, 1200u);
        QCOMPARE(form->Timer1->interval(), 200);
        QCOMPARE(platform::IniFile(dir->file("q_link.ini")).ReadInteger("Communication", "Local", 0), 1);
        // COM1 cannot be probed while the window holds it open, and can be once the window is
        // destroyed.
        QVERIFY(!platform::ProbeComPort(1));
        form.reset();
        QVERIFY(platform::ProbeComPort(1));
    }

    void aPortThatFailsAtStartIsReportedAndForgotten()
    {
        form.reset();
        TempWinDir::write(dir->file("plain"), "");
        // COM2 is mapped to an ordinary file, so opening it fails.
        peers::LinkComPort(2, dir->file("plain"));
        TempWinDir::write(dir->file("q_link.ini"), "[Communication]\nModem=2\n");
        form = std::make_unique<TForm1>();
        QVERIFY(!form->ModemPort.IsOpen());
        // After the failure the port number is cleared to 0, a single box shows the platform's
        // error text, and the ini entry is rewritten to -1 so the next start does not retry it.
        QCOMPARE(form->ModemPort.PortNumber, 0);
        QCOMPARE(answers->shown.size(), 1);
        QCOMPARE(answers->shown[0].text, QString("File handle is not a comm handle. "));
        QCOMPARE(platform::IniFile(dir->file("q_link.ini")).ReadInteger("Communication", "Modem", 0), -1);
        // A failed port does not stop the engine's timer.
        QVERIFY(form->Timer1->isActive());
    }
};

VELOR_QTEST_MAIN(LinkWindowTest)
#include "LinkWindowTest.moc"
