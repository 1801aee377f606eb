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
