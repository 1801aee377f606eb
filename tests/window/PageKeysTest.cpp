// Stepping through a page control from the keyboard and the wheel: only pages
// that are shown and enabled are reached, each through the change event a
// click raises.
#include "platform/qt/ExtPageControl.h"
#include "support/FormFixture.h"
#include "support/QtTestMain.h"
#include "ui/MainWindow.h"

#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>

namespace {

// Finds the control's own tab bar; FindDirectChildrenOnly keeps a tab bar nested inside a page
// from being picked.
QTabBar* TabsOf(TExtPageControl* control)
{
    return control->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
}

// Object name of the current page, e.g. "p3".
QString Active(TExtPageControl* control) { return control->ActivePage()->objectName(); }

} // namespace

class PageKeysTest : public QObject {
    Q_OBJECT

    // Pages p0..p5: p1 and p2 hidden, p4 disabled.
    std::unique_ptr<TExtPageControl> NewControl()
    {
        auto control = std::make_unique<TExtPageControl>(nullptr, "Pages");
        for (int i = 0; i < 6; ++i) {
            auto* page = new QWidget;
            // Each page is named pN and titled with its index, so p0..p5 sit at indexes 0..5.
            page->setObjectName(QString("p%1").arg(i));
            control->AddPage(page, QString::number(i));
        }
        // With p1 and p2 hidden and p4 disabled, the reachable pages are p0, p3 and p5.
        control->SetPageVisible(control->widget(1), false);
        control->SetPageVisible(control->widget(2), false);
        control->SetPageEnabled(control->widget(4), false);
        return control;
    }

private slots:
    void keysStepOverHiddenAndDisabledPages_data()
    {
        QTest::addColumn<bool>("onTabBar");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QStringList>("reached");
        const int ctrl = Qt::ControlModifier;
        const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        // Ctrl+Tab goes round; the arrows stop at the ends.
        QTest::newRow("Ctrl+Tab") << false << int(Qt::Key_Tab) << ctrl << QStringList{"p3", "p5", "p0", "p3"};
        QTest::newRow("Ctrl+Shift+Tab") << false << int(Qt::Key_Backtab) << ctrlShift
                                        << QStringList{"p5", "p3", "p0", "p5"};
        // From the tab bar Ctrl+Tab goes round p3, p5, p0 just as it does from the control itself.
        QTest::newRow("Ctrl+Tab from the tab bar") << true << int(Qt::Key_Tab) << ctrl << QStringList{"p3", "p5", "p0"};
        // The control starts on p0: Right reaches p3 and p5, then a third press stays on p5, and
        // Left from p0 goes nowhere.
        QTest::newRow("Right") << true << int(Qt::Key_Right) << 0 << QStringList{"p3", "p5", "p5"};
        QTest::newRow("Left") << true << int(Qt::Key_Left) << 0 << QStringList{"p0", "p0"};
    }
    void keysStepOverHiddenAndDisabledPages()
    {
        QFETCH(bool, onTabBar);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QStringList, reached);
        auto control = NewControl();
        QSignalSpy changes(control.get(), &TExtPageControl::Change);
        // Keys go either to the control itself or to its tab bar, as the row asks.
        QWidget* target = onTabBar ? static_cast<QWidget*>(TabsOf(control.get())) : control.get();
        QStringList seen;
        int moves = 0;
        for (int i = 0; i < reached.size(); ++i) {
            const QString before = Active(control.get());
            QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            seen << Active(control.get());
            // Counts only the presses that changed the page, so a stop at an end must raise no
            // Change.
            moves += seen.back() != before;
        }
        QCOMPARE(seen, reached);
        // Each move raises exactly one Change, and a press that stays raises none.
        QCOMPARE(changes.count(), moves);
    }

    void wheelStepsOverHiddenPages()
    {
        auto control = NewControl();
        QSignalSpy changes(control.get(), &TExtPageControl::Change);
        QTabBar* tabs = TabsOf(control.get());
        // Sends a vertical wheel turn of delta to the tab bar; a negative delta moves towards
        // later pages.
        const auto turn = [&](int delta) {
            QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(tabs, &wheel);
        };
        turn(-120); // towards the last page
        QCOMPARE(Active(control.get()), QString("p3"));
        turn(-60);
        QCOMPARE(Active(control.get()), QString("p3")); // half a notch does not step
        // The second half notch makes up 120 together with the first and steps on; p4 is disabled,
        // so the step lands on p5.
        turn(-60);
        QCOMPARE(Active(control.get()), QString("p5"));
        turn(120);
        QCOMPARE(Active(control.get()), QString("p3"));
        // Three turns changed the page, and the half notch that did not raised no Change.
        QCOMPARE(changes.count(), 3);
    }

    // In the test mode the programming tabs are hidden: Ctrl+Tab must not
    // show their pages nor start their link processes.
    void ctrlTabInTheTestModeReachesOnlyItsTwoTabs()
    {
        FormFixture f;
        // Test1Click puts the form into the test mode, leaving only TabSheet15 and TabSheet1
        // reachable on the top control.
        f.form().Test1Click();
        TExtPageControl* top = f.form().ExtPageControl1;
        QSignalSpy changes(top, &TExtPageControl::Change);
        QStringList seen;
        QList<int> modes;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(TabsOf(top), Qt::Key_Tab, Qt::ControlModifier);
            seen << Active(top);
            // LinkMode is sampled after each press; the expected list pairs 6 with TabSheet15 and
            // 0 with TabSheet1, so a hidden tab's mode never shows.
            modes << f.form().Link.LinkMode;
        }
        QCOMPARE(seen, QStringList({"TabSheet15", "TabSheet1", "TabSheet15", "TabSheet1"}));
        QCOMPARE(modes, QList<int>({6, 0, 6, 0}));
        QCOMPARE(changes.count(), 4);
        // Ctrl+Shift+Tab from TabSheet1 goes back round to TabSheet15, the only other reachable
        // tab.
        QTest::keyClick(TabsOf(top), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Active(top), QString("TabSheet15"));
    }
};

VELOR_QTEST_MAIN(PageKeysTest)
#include "PageKeysTest.moc"
