#include "platform/qt/LazyPage.h"

TLazyPage::TLazyPage(QWidget* parent)
    : QWidget(parent)
{
}

void TLazyPage::Build()
{
    if (built_)
        return;
    built_ = true;
    BuildControls();
    // Qt shows with a widget only the children it had when it was shown:
    // controls made on a page that is on screen are shown here, all but those
    // the page hid on purpose.
    if (isVisible())
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide))
                child->show();
    ControlsBuilt();
}

void TLazyPage::showEvent(QShowEvent* event)
{
    Build();
    QWidget::showEvent(event);
}
