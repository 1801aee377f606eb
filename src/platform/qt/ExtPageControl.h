#pragma once

#include <QTabWidget>

// The page control of the main window's tab sets. What the program relies on:
// an active page, a visibility and an enabled state per page, and a change
// event. Setting the active page raises the change event when the page really
// changes and the new page is shown and enabled; a page that is hidden or
// disabled is not selected. Hiding or showing pages raises no change event.
// The keyboard (Ctrl+Tab, Ctrl+Shift+Tab, the arrow keys on the focused tab
// bar) and the mouse wheel over the tabs step over hidden and disabled pages
// and change the page as a click does.
class TExtPageControl : public QTabWidget {
    Q_OBJECT
public:
    TExtPageControl(QWidget* parent, const QString& name);

    void AddPage(QWidget* page, const QString& caption);
    QWidget* ActivePage() const { return currentWidget(); }
    void SetActivePage(QWidget* page);
    void SetPageVisible(QWidget* page, bool visible);
    bool PageVisible(QWidget* page) const;
    void SetPageEnabled(QWidget* page, bool enabled);
    bool PageEnabled(QWidget* page) const;

    // Selects the page `step` pages (+1 or -1) away that is shown and
    // enabled; going round from the last page to the first when `round`,
    // else stopping at the ends.
    void StepPage(int step, bool round);

signals:
    void Change();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Runs a change of the tab set that must not raise the change event.
    template <class F> void Quietly(F change)
    {
        quiet_ = true;
        change();
        quiet_ = false;
    }

    bool quiet_ = false;
};
