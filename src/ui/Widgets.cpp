/*
 * Helpers that add a named tab page to a page control, and make a named label placed at a point
 * and sized to its text.
 */
#include "ui/Widgets.h"

#include "platform/qt/ExtPageControl.h"

#include <QLabel>

QWidget* AddTab(TExtPageControl* tabs, const QString& name, const char* caption)
{
    auto* page = new QWidget;
    page->setObjectName(name);
    tabs->AddPage(page, Q(caption));
    return page;
}

QLabel* NewLabel(QWidget* parent, const QString& name, const QString& text, int x, int y)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(x, y);
    label->adjustSize();
    return label;
}
