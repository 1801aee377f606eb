#include "platform/qt/ExtPageControl.h"

TExtPageControl::TExtPageControl(QWidget* parent, const QString& name)
    : QTabWidget(parent)
{
    setObjectName(name);
    connect(this, &QTabWidget::currentChanged, this, [this] {
        if (!quiet_)
            emit Change();
    });
}

void TExtPageControl::AddPage(QWidget* page, const QString& caption)
{
    quiet_ = true;
    addTab(page, caption);
    quiet_ = false;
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
    quiet_ = true;
    setTabVisible(indexOf(page), visible);
    quiet_ = false;
}

bool TExtPageControl::PageVisible(QWidget* page) const { return isTabVisible(indexOf(page)); }

void TExtPageControl::SetPageEnabled(QWidget* page, bool enabled)
{
    quiet_ = true;
    setTabEnabled(indexOf(page), enabled);
    quiet_ = false;
}

bool TExtPageControl::PageEnabled(QWidget* page) const { return isTabEnabled(indexOf(page)); }
