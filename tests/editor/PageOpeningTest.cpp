#include "support/EditorPageTest.h"

#include "platform/qt/ExtPageControl.h"
#include "support/QtTestMain.h"
#include "ui/MainWindow.h"
#include "ui/ModemLink.h"
#include "ui/editor/ConfigEditor.h"
#include "ui/editor/EditorPage.h"

#include <QApplication>
#include <QTabBar>

// The editor's pages make their controls when they are first opened. A page
// opened by a click on its tab must look and answer the keyboard as a page
// made with the window.
class PageOpeningTest : public EditorPageTest {
    Q_OBJECT

    QTabBar* pageTabs() const
    {
        return f->editor().ExtPageControl2->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
    }

    // Every page, the telephone-line page among them.
    QList<EditorPage*> pages()
    {
        f->editor().SetPhonePageShown(true);
        QList<EditorPage*> all;
        TExtPageControl* tabs = f->editor().ExtPageControl2;
        for (int i = 0; i < tabs->count(); ++i)
            all << static_cast<EditorPage*>(tabs->widget(i));
        return all;
    }

    void clickTab(EditorPage* page)
    {
        QTabBar* bar = pageTabs();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(f->editor().ExtPageControl2->indexOf(page)).center());
    }

    // What a page shows: its named controls on screen, with where they are and
    // what they say.
    static QStringList Shown(EditorPage* page)
    {
        QStringList shown;
        for (QWidget* w : page->findChildren<QWidget*>())
            if (w->isVisible() && !w->objectName().isEmpty()) {
                const QRect g = w->geometry();
                const auto* label = qobject_cast<QLabel*>(w);
                shown << QString("%1 %2,%3 %4x%5 %6")
                             .arg(w->objectName())
                             .arg(g.x())
                             .arg(g.y())
                             .arg(g.width())
                             .arg(g.height())
                             .arg(label ? label->text() : QString());
            }
        shown.sort();
        return shown;
    }

    // Where Tab takes the focus from the page's tab row, once round; the row's
    // own scroll buttons left out.
    QWidgetList TabCycle()
    {
        QTabBar* bar = pageTabs();
        bar->setFocus(Qt::TabFocusReason);
        QWidgetList cycle;
        for (int i = 0; i < 300; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            if (now == bar)
                return cycle;
            if (!bar->isAncestorOf(now))
                cycle << now;
        }
        return {};
    }

private slots:
    void aPageOpenedByItsTabShowsWhatAPageMadeBeforehandShows()
    {
        // the modem engine has shown itself idle and rests, a few ticks after
        // the start, or seconds later on a busy machine
        QTRY_VERIFY_WITH_TIMEOUT(!f->form().ModemLink->Engine.TimerRunning(ModemTimerId::ModemTimer), 60000);
        QMap<QString, QStringList> opened;
        for (EditorPage* page : pages()) {
            QCOMPARE(page->Built(), page->objectName() == "Zone");
            clickTab(page);
            QCOMPARE(f->editor().ActivePage(), page);
            opened[page->objectName()] = Shown(page);
            QVERIFY2(!opened[page->objectName()].isEmpty(), qPrintable(page->objectName()));
        }

        // the same window once more, every page made before any is shown
        f = std::make_unique<FormFixture>();
        for (EditorPage* page : pages())
            page->Build();
        QVERIFY(ShowWindow(*f));
        for (EditorPage* page : pages()) {
            clickTab(page);
            QCOMPARE(Shown(page), opened[page->objectName()]);
        }
    }

    void tabRunsFromTheTabRowThroughThePageToTheSelector()
    {
        // the page the program starts on, made with the window
        const QWidgetList onZone = TabCycle();
        const qsizetype selectorAt = onZone.indexOf(f->editor().SpinEdit1->editor());
        QVERIFY(selectorAt > 0);
        const QWidgetList afterThePage = onZone.mid(selectorAt + 1);

        for (EditorPage* page : pages()) {
            clickTab(page);
            const QWidgetList cycle = TabCycle();
            QVERIFY2(!cycle.isEmpty(), qPrintable(page->objectName()));
            qsizetype fields = 0;
            while (fields < cycle.size() && page->isAncestorOf(cycle[fields]))
                ++fields;
            QVERIFY2(fields > 0, qPrintable(page->objectName()));
            QWidgetList rest = cycle.mid(fields);
            if (!f->editor().SpinEdit1->isHidden()) {
                QCOMPARE(rest.value(0), f->editor().SpinEdit1->editor());
                rest.removeFirst();
            }
            QCOMPARE(rest, afterThePage);
        }
    }
};

VELOR_QTEST_MAIN(PageOpeningTest)
#include "PageOpeningTest.moc"
