#include "ui/editor/pages/PhonePage.h"

#include "platform/qt/ExtPageControl.h"
#include "platform/qt/Widgets.h"
#include "text/MainTexts.h"

PhonePage::PhonePage(ConfigEditor& editor)
    : EditorPage(editor, "Phone", OwnSelector)
{
    const auto& t = txt::mainTexts();
    ExtPageControl4 = new TExtPageControl(this, "ExtPageControl4");
    ExtPageControl4->setGeometry(4, 4, 584, 284);
    AddTabs(ExtPageControl4, {
        {&LineOptions, "LineOptions", t.LineOptions},
        {&LineVoiceCall, "LineVoiceCall", t.LineVoiceCall},
        {&LineDataCall, "LineDataCall", t.LineDataCall},
        {&LinePhoneNumber, "LinePhoneNumber", t.LinePhoneNumber},
        {&LineDataCodes, "LineDataCodes", t.LineDataCodes},
        {&LineModem, "LineModem", t.LineModem},
    });
}

void PhonePage::ExtPageControl4Change()
{
}
