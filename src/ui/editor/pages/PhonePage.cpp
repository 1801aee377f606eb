#include "ui/editor/pages/PhonePage.h"

#include "platform/qt/ExtPageControl.h"
#include "platform/qt/Widgets.h"
#include "text/MainTexts.h"
#include "text/PhonePageTexts.h"

#include <QPushButton>

namespace {

QPushButton* NewModemButton(QWidget* parent, const QString& name, const char* caption, int x, int width)
{
    auto* button = new QPushButton(Q(caption), parent);
    button->setObjectName(name);
    button->setGeometry(x, 200, width, 28);
    return button;
}

} // namespace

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
    connect(ExtPageControl4, &TExtPageControl::Change, this, &PhonePage::ExtPageControl4Change);

    Panel2 = new QWidget(this);
    Panel2->setObjectName("Panel2");
    Panel2->setGeometry(8, 34, 576, 250);

    const auto& p = txt::phonePageTexts();
    BitBtn1 = NewModemButton(Panel2, "BitBtn1", p.BitBtn1, 130, 75);
    BitBtn2 = NewModemButton(Panel2, "BitBtn2", p.BitBtn2, 215, 75);
    BitBtn15 = NewModemButton(Panel2, "BitBtn15", p.BitBtn15, 300, 160);
}

void PhonePage::ExtPageControl4Change()
{
    const bool modem = ExtPageControl4->ActivePage() == LineModem;
    for (QPushButton* button : {BitBtn1, BitBtn2, BitBtn15})
        button->setVisible(modem);
}
