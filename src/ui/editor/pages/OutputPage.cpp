#include "ui/editor/pages/OutputPage.h"

#include "platform/qt/ExtPageControl.h"
#include "text/MainTexts.h"
#include "ui/Widgets.h"

OutputPage::OutputPage(ConfigEditor& editor)
    : EditorPage(editor, "Output", 8)
{
    const auto& t = txt::mainTexts();
    ExtPageControl3 = new TExtPageControl(this, "ExtPageControl3");
    ExtPageControl3->setGeometry(4, 28, 580, 260);
    TabSheet10 = AddTab(ExtPageControl3, "TabSheet10", t.TabSheet10);
    TabSheet11 = AddTab(ExtPageControl3, "TabSheet11", t.TabSheet11);
    TabSheet12 = AddTab(ExtPageControl3, "TabSheet12", t.TabSheet12);
    TabSheet13 = AddTab(ExtPageControl3, "TabSheet13", t.TabSheet13);
    TabSheet6 = AddTab(ExtPageControl3, "TabSheet6", t.TabSheet6);
    TabSheet7 = AddTab(ExtPageControl3, "TabSheet7", t.TabSheet7);
    TabSheet8 = AddTab(ExtPageControl3, "TabSheet8", t.TabSheet8);
}

void OutputPage::FillOutputPage()
{
}
