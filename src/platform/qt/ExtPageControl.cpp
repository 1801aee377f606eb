/*
 * Implements a tab widget whose keyboard, wheel and programmatic page changes skip hidden and
 * disabled tabs through StepPage. A custom tab bar hands arrow keys and wheel steps to the
 * control, which handles Ctrl+Tab itself. Each current-index change reaches Change through one
 * currentChanged connection, except inside Quietly, which wraps adding pages and changing their
 * visibility or enabled state.
 */
#include "platform/qt/ExtPageControl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTabBar>
#include <QWheelEvent>

#include <cstdlib>

namespace {

// The tabs of a page control. Qt's own tab bar steps onto hidden tabs with
// the arrow keys and the wheel; this one leaves the stepping to its control.
class TPageTabs : public QTabBar {
public:
    explicit TPageTabs(TExtPageControl* control)
        : control_(control)
    {
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)
            control_->StepPage(event->key() == Qt::Key_Left ? -1 : 1, false);
        else
            QTabBar::keyPressEvent(event);
    }

    // One page per notch of the wheel, as Qt's own tab bar steps.
    void wheelEvent(QWheelEvent* event) override
    {
        const QPoint delta = event->angleDelta();
        // The larger axis counts and deltas add up, so a fine wheel giving 60 per event steps once
        // per two events; a positive delta goes back a page.
        wheel_ += std::abs(delta.y()) > std::abs(delta.x()) ? delta.y() : delta.x();
        if (std::abs(wheel_) >= QWheelEvent::DefaultDeltasPerStep) {
            control_->StepPage(wheel_ > 0 ? -1 : 1, false);
            wheel_ = 0;
        }
        event->accept();
    }

private:
    TExtPageControl* control_;
    int wheel_ = 0;
};

} // namespace

TExtPageControl::TExtPageControl(QWidget* parent, const QString& name)
    : QTabWidget(parent)
{
    setObjectName(name);
    setTabBar(new TPageTabs(this));
    connect(this, &QTabWidget::currentChanged, this, [this] {
        if (!quiet_)
            emit Change();
    });
}

void TExtPageControl::AddPage(QWidget* page, const QString& caption)
{
    // Adding the first page makes it current, which would otherwise raise Change.
    Quietly([&] { addTab(page, caption); });
}

void TExtPageControl::SetActivePage(QWidget* page)
{
    const int i = indexOf(page);
    if (i < 0 || !isTabVisible(i) || !isTabEnabled(i))
        return;
    setCurrentIndex(i);
}

void TExtPageControl::SetPageVisible(QWidget* page, bool visible)
{
    Quietly([&] { setTabVisible(indexOf(page), visible); });
}

bool TExtPageControl::PageVisible(QWidget* page) const { return isTabVisible(indexOf(page)); }

void TExtPageControl::SetPageEnabled(QWidget* page, bool enabled)
{
    Quietly([&] { setTabEnabled(indexOf(page), enabled); });
}

bool TExtPageControl::PageEnabled(QWidget* page) const { return isTabEnabled(indexOf(page)); }

void TExtPageControl::StepPage(int step, bool round)
{
    const int pages = count();
    int i = currentIndex();
    // At most count() tries, so a set with no selectable page keeps the current one; with round,
    // +1 from the last of 4 pages gives (4+4)%4 = 0.
    for (int tried = 0; tried < pages; ++tried) {
        i += step;
        if (round)
            i = (i + pages) % pages;
        else if (i < 0 || i >= pages)
            return;
        if (isTabVisible(i) && isTabEnabled(i)) {
            setCurrentIndex(i);
            return;
        }
    }
}

void TExtPageControl::keyPressEvent(QKeyEvent* event)
{
    const bool pageKey = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (!pageKey || !(event->modifiers() & Qt::ControlModifier)) {
        QTabWidget::keyPressEvent(event);
        return;
    }
    const bool back = event->key() == Qt::Key_Backtab || event->modifiers() & Qt::ShiftModifier;
    StepPage(back ? -1 : 1, true);
    // When the step leaves no widget focused, the tab bar takes focus so the keyboard keeps a
    // target.
    if (!QApplication::focusWidget())
        tabBar()->setFocus();
}
