#include "ui/editor/pages/RadioPage.h"

#include "platform/qt/ExtPageControl.h"
#include "platform/qt/Widgets.h"
#include "text/MainTexts.h"

RadioPage::RadioPage(ConfigEditor& editor)
    : EditorPage(editor, "Radio", NoItems)
{
    const auto& t = txt::mainTexts();
    ExtPageControl5 = new TExtPageControl(this, "ExtPageControl5");
    ExtPageControl5->setGeometry(4, 4, 584, 284);
    RadioOption = AddTab(ExtPageControl5, "RadioOption", t.RadioOption);
    RadioRepeater = AddTab(ExtPageControl5, "RadioRepeater", t.RadioRepeater);
    RadioInput = AddTab(ExtPageControl5, "RadioInput", t.RadioInput);
}

void RadioPage::ExtPageControl5Change()
{
}
