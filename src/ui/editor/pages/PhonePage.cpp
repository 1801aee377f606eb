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
    LineOptions = AddTab(ExtPageControl4, "LineOptions", t.LineOptions);
    LineVoiceCall = AddTab(ExtPageControl4, "LineVoiceCall", t.LineVoiceCall);
    LineDataCall = AddTab(ExtPageControl4, "LineDataCall", t.LineDataCall);
    LinePhoneNumber = AddTab(ExtPageControl4, "LinePhoneNumber", t.LinePhoneNumber);
    LineDataCodes = AddTab(ExtPageControl4, "LineDataCodes", t.LineDataCodes);
    LineModem = AddTab(ExtPageControl4, "LineModem", t.LineModem);
}

void PhonePage::ExtPageControl4Change()
{
}
