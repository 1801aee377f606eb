// The hardware-test page, the status tab and the About box offscreen, found
// by their component names, in the texts of each edition.
#include "controls/BitCheckBox.h"
#include "controls/LabelEffect.h"
#include "platform/qt/ExtPageControl.h"
#include "platform/qt/Shape.h"
#include "support/FormFixture.h"
#include "support/QtTestMain.h"
#include "text/Edition.h"
#include "ui/AboutBox.h"
#include "ui/HardwareTestTab.h"
#include "ui/MainWindow.h"
#include "ui/StatusTab.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

namespace {

// Picks the Slovak text when txt::slovak() is true and the English one otherwise, so each
// expectation below is written once for both editions and checked against whichever one the build
// runs.
QString Edition(const char* sk, const char* en) { return QString::fromUtf8(txt::slovak() ? sk : en); }

// The fourteen hardware-test boxes in the order the tests run, down three columns. Labels holds
// each box's result label at the same index, so Boxes[4] "bT_CLEAR_JOURNAL" goes with Labels[4]
// "l_DelJou".
const char* const Boxes[] = {"bT_RAM", "bT_ROM", "bT_EEPROM", "bT_BUS", "bT_CLEAR_JOURNAL", "bT_ZONE",
                             "bT_OUT", "bT_Socket_A", "bT_Socket_B", "bT_UART", "bT_BATTERY", "bT_POWER",
                             "bT_KPD", "bT_CFG_DEFAULT"};
const char* const Labels[] = {"l_RAM", "l_ROM", "l_EEPROM", "l_BUS", "l_DelJou", "l_ZONE", "l_OUT",
                              "l_SocketA", "l_SocketB", "l_UART", "l_BATTERY", "l_POWER", "l_KPD",
                              "l_DefaultCfg"};

} // namespace

// Each test builds a fresh FormFixture in init and drops it in cleanup, so no form state carries
// from one test to the next. The engine's timer is stopped, so a tick happens only when a test
// calls Timer1Timer itself.
class StatusPagesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> fixture;

    TForm1& form() { return fixture->form(); }
    template <class T> T* find(const char* name) { return fixture->find<T>(name); }
    // The array-reference parameter fixes the length at fourteen names. Captions come back in
    // array order, so they can be compared with one split list.
    QStringList Captions(const char* const (&names)[14])
    {
        QStringList captions;
        for (const char* name : names)
            captions << find<TBitCheckBox>(name)->Caption();
        return captions;
    }
    // Reads the result labels in Labels order; on a fresh page each one reads "...  %".
    QStringList Results()
    {
        QStringList texts;
        for (const char* name : Labels)
            texts << find<QLabel>(name)->text();
        return texts;
    }

    // The open box: its texts and looks, a click on the address that opens
    // nothing, then Enter on OK.
    void CheckAboutBox(TAboutBox* box)
    {
        // QVERIFY returns from this helper only, not from its caller, which is why the caller
        // checks QTest::currentTestFailed afterwards.
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), Edition("Profesionálne riešenie", "Professional solution"));
        QCOMPARE(box->size(), QSize(312, 213));
        QCOMPARE(box->LabelEffect2->Caption(), QString("VELOR"));
        QCOMPARE(box->LabelEffect3->Caption(), Edition("Verzia  13.2", "Version  13.2"));
        QCOMPARE(box->LabelEffect4->Caption(), QString("© 2018 VELOR"));
        QCOMPARE(box->LabelEffect5->Caption(), QString("December, 2018"));
        QCOMPARE(box->LabelEffect1->Caption(), QString("velor.example"));
        QCOMPARE(box->LabelEffect2->EffectStyle(), TLabelEffect::esSunken);
        QCOMPARE(box->LabelEffect2->FontColour(), QColor(Qt::blue));
        QCOMPARE(box->LabelEffect3->EffectStyle(), TLabelEffect::esNone);
        QCOMPARE(box->LabelEffect1->ColourScheme(), TLabelEffect::csGold);
        QVERIFY(box->LabelEffect1->AsButton());
        // OK holds the focus here, so the Return pressed at the end goes to OK.
        QCOMPARE(box->focusWidget(), box->OKButton);

        // The click lands on the address label shown as a button. With no browser on PATH nothing
        // opens, so the box must still be visible and still be the active modal widget.
        QTest::mouseClick(box->LabelEffect1, Qt::LeftButton, {}, QPoint(140, 18));
        QCoreApplication::processEvents();
        QVERIFY(box->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), box);
        // Return reaches the focused OK button, which closes the box with Accepted as its result.
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(!box->isVisible());
        QCOMPARE(box->result(), int(QDialog::Accepted));
    }

private slots:
    void init()
    {
        fixture = std::make_unique<FormFixture>();
        form().Timer1->stop(); // the tests tick the engine themselves
        form().Test1->trigger();
    }
    void cleanup() { fixture.reset(); }

    void testPageHoldsFourteenBoxesInThreeColumns()
    {
        // The captions are compared as one '|'-joined string split into fourteen, so both the
        // texts and their order must match.
        QCOMPARE(Captions(Boxes), Edition("RAM|ROM|EEPROM|BUS (clk,dat)|Vymazať Denník|Zóny|Výstupy|Socket_A|"
                                          "Socket_B|UART|Batéria|~230V|uP EEPROM / KPD|Výrobná konfigurácia",
                                          "RAM|ROM|EEPROM|BUS|Clear JOURNAL|Zone|Out|Socket_A|Socket_B|UART|"
                                          "BATTERY|POWER|uP EEPROM / KPD|Default configuration")
                                      .split('|'));
        // Fourteen copies of "...  %", with two spaces before the percent sign.
        QCOMPARE(Results(), QStringList(14, "...  %"));
        QCOMPARE(find<QGroupBox>("GroupBox1")->title(),
                 Edition("  Výber prvkov pre testovanie  ", " Select hardware for test "));
        QCOMPARE(find<QPushButton>("Button6")->text(), Edition("Vybrať všetko", "Select ALL"));
        QCOMPARE(find<QPushButton>("Button8")->text(), Edition("Zrušiť všetko", "Unselect ALL"));
        QCOMPARE(find<QPushButton>("Button7")->text(), Edition("Štart TEST", "Run TEST"));
        for (const char* bevel : {"Bevel1", "Bevel2"})
            QVERIFY(find<QWidget>(bevel));

        // down the columns in the order the tests run, each result left of its box
        const int columns[] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2};
        // Each box is checked against its own label: the label must lie wholly to the left and
        // within one box height vertically. It is also checked against the box before it: in the
        // same column it must lie lower, in a new column further right. For example, at i = 6 the
        // column changes from 0 to 1, so bT_OUT must lie right of bT_ZONE.
        for (int i = 0; i < 14; ++i) {
            const QWidget* box = find<QWidget>(Boxes[i]);
            const QWidget* label = find<QWidget>(Labels[i]);
            QVERIFY(label->geometry().right() < box->x());
            QVERIFY(std::abs(label->y() - box->y()) < box->height());
            QVERIFY(!static_cast<const TBitCheckBox*>(box)->Checked());
            if (i > 0 && columns[i] == columns[i - 1])
                QVERIFY(box->y() > find<QWidget>(Boxes[i - 1])->y());
            if (i > 0 && columns[i] != columns[i - 1])
                QVERIFY(box->x() > find<QWidget>(Boxes[i - 1])->x());
        }
    }

    void selectAndUnselectAllSetTheBoxesWithoutClicks()
    {
        // Each box gets a spy on OnClick. Select all and Unselect all must set the boxes without
        // emitting OnClick, so every count must stay zero.
        QList<QSignalSpy*> spies;
        for (const char* name : Boxes)
            spies << new QSignalSpy(find<TBitCheckBox>(name), &TBitCheckBox::OnClick);
        find<QPushButton>("Button6")->click();
        for (const char* name : Boxes)
            QVERIFY(find<TBitCheckBox>(name)->Checked());
        find<QPushButton>("Button8")->click();
        // State is compared with cbUnchecked rather than reading Checked() as false, so any state
        // other than cbUnchecked fails.
        for (const char* name : Boxes)
            QCOMPARE(find<TBitCheckBox>(name)->State(), TBitCheckBox::cbUnchecked);
        for (QSignalSpy* spy : spies)
            QCOMPARE(spy->count(), 0);
        qDeleteAll(spies);
    }

    // Starting resets every result label; stopping leaves them and the panel
    // as they are.
    void theButtonStartsAndStopsARun()
    {
        QPushButton* button = find<QPushButton>("Button7");
        // LinkState is set to 2 and l_ZONE to "OK" beforehand, so the click's reset of the state
        // to 0 and of every result label shows. LinkStep 10 marks a started run.
        form().Link.LinkState = 2;
        find<QLabel>("l_ZONE")->setText("OK");
        button->click();
        QCOMPARE(button->text(), QString("Stop TEST"));
        QCOMPARE(form().Link.LinkStep, 10);
        QCOMPARE(form().Link.LinkState, 0);
        QCOMPARE(Results(), QStringList(14, "...  %"));

        // Index 0 is l_RAM, the first of Labels. LinkState 12 is set so that the stop click's
        // reset to 0 can be seen too.
        form().TabSheet1->ShowTestResult(0, "37 %");
        form().Link.LinkState = 12;
        button->click();
        QCOMPARE(button->text(), Edition("Štart TEST", "Run TEST"));
        QCOMPARE(form().Link.LinkStep, 0);
        QCOMPARE(form().Link.LinkState, 0);
        QCOMPARE(find<QLabel>("l_RAM")->text(), QString("37 %"));
        // stopped, the engine only initialises and polls again
        form().TabSheet1->ClearLog();
        // Six ticks give three logged requests, one on every second tick, as the memo test also
        // shows.
        for (int i = 0; i < 6; ++i)
            form().Timer1Timer();
        QCOMPARE(form().TabSheet1->LogLines(), QStringList(3, "TxD = ^D2^00"));

        // a completed run says "Run TEST" in both editions
        button->click();
        // EndTestRun sets the English caption in both editions, whereas a stop click restores the
        // edition's own start text.
        form().TabSheet1->EndTestRun();
        QCOMPARE(button->text(), QString("Run TEST"));
    }

    // The status tab and back keeps a run with its caption and results, and
    // starts the page with an empty log; a mode command ends the run, and the
    // button no longer offers to stop it.
    void aTabSwitchKeepsTheRunAModeCommandEndsIt()
    {
        QPushButton* button = find<QPushButton>("Button7");
        // The run is started, then given a result, a step of 20, a state of 22 and a log line, so
        // the test can see what the tab switch keeps and what it resets.
        button->click();
        form().TabSheet1->ShowTestResult(0, "OK");
        form().Link.LinkStep = 20;
        form().Link.LinkState = 22;
        form().TabSheet1->AddLogLine("TxD = ^D1^00");

        // Going to the status tab sets LinkMode 6. Coming back sets LinkMode 0 and LinkState 0 but
        // keeps LinkStep 20, the stop caption and the results, while the log is emptied.
        form().ExtPageControl1->SetActivePage(form().TabSheet15);
        QCOMPARE(form().Link.LinkMode, 6);
        form().ExtPageControl1->SetActivePage(form().TabSheet1);
        QCOMPARE(form().Link.LinkMode, 0);
        QCOMPARE(form().Link.LinkState, 0);
        QCOMPARE(form().Link.LinkStep, 20);
        QCOMPARE(button->text(), QString("Stop TEST"));
        QCOMPARE(find<QLabel>("l_RAM")->text(), QString("OK"));
        QVERIFY(form().TabSheet1->LogLines().isEmpty());

        // Triggering Connection1 and then Test1 ends the run: LinkStep returns to 0 and the
        // caption to the start text, but the results remain.
        form().Connection1->trigger();
        form().Test1->trigger();
        QCOMPARE(form().Link.LinkStep, 0);
        QCOMPARE(button->text(), Edition("Štart TEST", "Run TEST"));
        QCOMPARE(find<QLabel>("l_RAM")->text(), QString("OK"));
    }

    // The memo lays the log out only while the page is on the screen, and
    // then shows every line the log holds.
    void theLogReachesTheMemoOnlyWhenItIsShown()
    {
        HardwareTestTab* tab = form().TabSheet1;
        QPlainTextEdit* memo = find<QPlainTextEdit>("Memo2");
        // The form must be exposed on screen before the memo will lay out the log.
        form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
        // Of these three ticks, the first and third each log one request, giving two lines.
        form().Timer1Timer(); // no port: the requests are logged all the same
        form().Timer1Timer();
        form().Timer1Timer();
        // the initialisation, unanswered, is sent every second tick
        QCOMPARE(tab->LogLines(), QStringList(2, "TxD = ^D2^00"));
        QCOMPARE(memo->toPlainText(), tab->LogLines().join('\n'));

        form().hide();
        // Five more ticks make eight in all, and the log holds four lines, but the hidden memo
        // still has the two blocks from when it was shown.
        for (int i = 0; i < 5; ++i)
            form().Timer1Timer();
        QCOMPARE(tab->LogLineCount(), 4);
        QCOMPARE(memo->blockCount(), 2);
        form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
        QCOMPARE(memo->toPlainText(), tab->LogLines().join('\n'));

        // cleared while hidden: the memo shows only what came after
        form().hide();
        // After the hundred filler lines, the next two ticks leave the log holding a single
        // request line. Once shown again, the memo has that one line and none of the earlier ones.
        for (int i = 0; i < 100; ++i)
            tab->AddLogLine("old");
        form().Timer1Timer();
        form().Timer1Timer();
        QCOMPARE(tab->LogLines(), QStringList{"TxD = ^D2^00"});
        form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&form()));
        QCOMPARE(memo->toPlainText(), QString("TxD = ^D2^00"));
        QCOMPARE(memo->blockCount(), 1);
    }

    void statusTabStartsWhiteAndPaintsOnlyWhatItIsGiven()
    {
        // Opening the status tab puts the engine in mode 6 at state 800 before any poll has been
        // answered.
        form().ExtPageControl1->SetActivePage(form().TabSheet15);
        QCOMPARE(form().Link.LinkMode, 6);
        QCOMPARE(form().Link.LinkState, 800);
        QCOMPARE(find<QGroupBox>("State_PartGroupBox")->title(), Edition("  Skupina  ", "  Partition  "));
        QCOMPARE(find<QGroupBox>("State_ZoneGroupBox")->title(), Edition("  Zóna  ", "  Zone  "));
        QCOMPARE(find<QGroupBox>("State_TroubleGroupBox")->title(), Edition("  Poruchy  ", "  Trouble  "));
        QCOMPARE(find<QGroupBox>("State_OutputGroupBox")->title(), Edition("  Výstup  ", "  Output  "));
        const struct {
            const char* shape;
            QColor colour;
            const char* sk;
            const char* en;
        } legends[] = {
            {"State_Short", Qt::yellow, "Skrat", "Short"},    {"State_Norm", QColor(0, 128, 0), "Norma", "Normal"},
            {"State_Alarm", Qt::red, "Narušenie", "Violation"}, {"State_Tamper", Qt::cyan, "Tamper", "Tamper"},
            {"Shape1", Qt::red, "Aktívny", "Active"},          {"Shape2", QColor(0, 128, 0), "Pasívny", "Pasive"},
        };
        // Each legend's caption label is named after its shape with "Label" appended, e.g.
        // "State_Short" gives "State_ShortLabel".
        for (const auto& l : legends) {
            QCOMPARE(find<TShape>(l.shape)->BrushColor(), l.colour);
            QCOMPARE(find<QLabel>((QString(l.shape) + "Label").toUtf8())->text(), Edition(l.sk, l.en));
        }
        // All 24 zones, 8 partitions and 8 outputs start white, and each partition label starts as
        // its bare number.
        for (int i = 1; i <= 24; ++i)
            QCOMPARE(find<TShape>(QString("State_Zone%1").arg(i).toUtf8())->BrushColor(), QColor(Qt::white));
        for (int i = 1; i <= 8; ++i) {
            QCOMPARE(find<TShape>(QString("State_Part%1").arg(i).toUtf8())->BrushColor(), QColor(Qt::white));
            QCOMPARE(find<TShape>(QString("State_Out%1").arg(i).toUtf8())->BrushColor(), QColor(Qt::white));
            QCOMPARE(find<QLabel>(QString("State_LabelPart%1").arg(i).toUtf8())->text(), QString::number(i));
        }
        const struct {
            const char* box;
            const char* sk;
            const char* en;
        } troubles[] = {
            {"CheckBox_StateAC", "~230/16 V", "~230/16 V"},     {"CheckBox_StateAKU", "Akumulátor", "Battery"},
            {"CheckBox_StateRTC", "Čas/Dátum", "Time/Date"},     {"CheckBox_StateTLF3", "Tlf. 3 (hlas)", "Tl.3 (voice)"},
            {"CheckBox_StateAdrK2", "Adr. Kl. 2", "Addr. Kl. 2"}, {"CheckBox_StateTamK4", "TAMP. Kl. 4", "TAMP. Kl. 4"},
            {"CheckBox_StatePh4", "Buffer > 90%", "Buffer > 90%"}, {"CheckBox_StateOut8", "Výstup 8", "Output 8"},
        };
        for (const auto& t : troubles)
            QCOMPARE(find<QCheckBox>(t.box)->text(), Edition(t.sk, t.en));
        // The trouble group holds 33 check boxes, of which only the eight listed above have their
        // captions checked.
        QCOMPARE(find<QGroupBox>("State_TroubleGroupBox")->findChildren<QCheckBox*>().size(), 33);

        // Only the entries set here may change a widget: partitions[2] is State_Part3 and
        // zones[23] is State_Zone24, with Lamp::Aqua painted as Qt::cyan. Their neighbours staying
        // white shows that unset entries leave the widgets as they are.
        StatusPaint paint;
        paint.partitions[2] = PartitionLook{Lamp::Red, "3 - x"};
        paint.zones[23] = Lamp::Aqua;
        form().TabSheet15->Paint(paint);
        QCOMPARE(find<TShape>("State_Part3")->BrushColor(), QColor(Qt::red));
        QCOMPARE(find<QLabel>("State_LabelPart3")->text(), QString("3 - x"));
        QCOMPARE(find<TShape>("State_Zone24")->BrushColor(), QColor(Qt::cyan));
        QCOMPARE(find<TShape>("State_Part2")->BrushColor(), QColor(Qt::white));
        QCOMPARE(find<TShape>("State_Zone23")->BrushColor(), QColor(Qt::white));
    }

    void aboutBoxShowsItsTextsAndStaysOpenWhenNoBrowserOpensTheAddress()
    {
        // no browser to be found
        QTemporaryDir emptyPath;
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", emptyPath.path().toUtf8());
        qunsetenv("BROWSER");

        bool checked = false;
        // Triggering About1 runs the box modally in its own event loop, so the checks are queued
        // to run inside that loop. The flag records whether CheckAboutBox passed, and reject
        // closes a box still open after a failed check so that the trigger can return.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
            CheckAboutBox(box);
            checked = !QTest::currentTestFailed();
            if (box && box->isVisible())
                box->reject();
        });
        form().About1->trigger();
        // PATH is restored as soon as the modal box returns, before any verdict is checked.
        qputenv("PATH", path);
        QVERIFY(checked);
        // The fixture's record of shown boxes must be empty, and no TAboutBox may be left as a
        // child of the form.
        QVERIFY(fixture->boxes.shown.isEmpty());
        QVERIFY(!form().findChild<TAboutBox*>());
    }
};

VELOR_QTEST_MAIN(StatusPagesTest)
#include "StatusPagesTest.moc"
