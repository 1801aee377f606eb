#pragma once

#include <QTabWidget>

// The page control of the main window's tab sets. What the program relies on:
// an active page, a visibility and an enabled state per page, and a change
// event. Setting the active page raises the change event when the page really
// changes and the new page is shown and enabled; a page that is hidden or
// disabled is not selected. Hiding or showing pages raises no change event.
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

signals:
    void Change();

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
