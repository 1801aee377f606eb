#include "ui/lcd/LcdKeypadTab.h"

#include "platform/qt/ExtPageControl.h"
#include "platform/qt/SpinEdit.h"
#include "platform/qt/Widgets.h"
#include "text/MainTexts.h"

#include <QComboBox>
#include <QLabel>

LcdKeypadTab::LcdKeypadTab(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("TabSheet5");
    const auto& t = txt::mainTexts();

    Label106 = NewLabel(this, "Label106", Q(t.Label106), 6, 8);
    ComboBox8 = NewComboBox(this, "ComboBox8", t.ComboBox8Items, 50, 4, 200);
    ComboBox8->setMaxVisibleItems(3);
    SpinEdit37 = new TSpinEdit(this, "SpinEdit37", 1, 4, 1, 1);
    SpinEdit37->setGeometry(540, 4, 50, 22);

    ExtPageControl6 = new TExtPageControl(this, "ExtPageControl6");
    ExtPageControl6->setGeometry(2, 30, 600, 340);
    AddTabs(ExtPageControl6, {
        {&Names, "Names", t.Names},
        {&Options, "Options", t.Options},
        {&Func, "Func", t.Func},
    });
    ExtPageControl7 = new TExtPageControl(Names, "ExtPageControl7");
    ExtPageControl7->setGeometry(2, 2, 590, 306);
    AddTabs(ExtPageControl7, {
        {&ZoneName, "ZoneName", t.ZoneName},
        {&PartName, "PartName", t.PartName},
        {&OutName, "OutName", t.OutName},
        {&UserName, "UserName", t.UserName},
    });
}

void LcdKeypadTab::ExtPageControl6Change()
{
    // The keypad pages have nothing to show yet.
}
