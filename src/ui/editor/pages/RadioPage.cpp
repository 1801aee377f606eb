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
    AddTabs(ExtPageControl5, {
        {&RadioOption, "RadioOption", t.RadioOption},
        {&RadioRepeater, "RadioRepeater", t.RadioRepeater},
        {&RadioInput, "RadioInput", t.RadioInput},
    });
}

void RadioPage::ExtPageControl5Change()
{
}
