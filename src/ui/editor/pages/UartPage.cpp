/*
 * Binds the UART page's three fields and its GSM option boxes, each to one fixed byte of the
 * image. The protocol and speed fields each have a label naming the table entry their value
 * selects; the disable time has only a unit label. A fill shows every byte and then writes it
 * straight back.
 */
#include "ui/editor/pages/UartPage.h"

#include "config/CfgImage.h"
#include "platform/qt/SpinEdit.h"
#include "platform/qt/Widgets.h"
#include "text/UartPageTexts.h"

#include <QGroupBox>
#include <QLabel>

UartPage::UartPage(ConfigEditor& editor)
    : EditorPage(editor, "UART", NoItems)
{
}

void UartPage::BuildControls()
{
    const auto& t = txt::uartPageTexts();

    NewLabel(this, "Label62", Q(t.Label62), 8, 12);
    SpinEdit18 = NewSpinEdit(this, "SpinEdit18", 0, 3, 200, 8, 1);
    Label63 = NewLabel(this, "Label63", QString(), 250, 12);
    // On each change the label shows the entry of t.Protocols that the field's value picks, and is
    // resized to fit that text.
    protocol_ = new SpinByte(SpinEdit18, Fixed(mm::UartProtocol), [this, &t](int value, bool) {
        Label63->setText(TableText(t.Protocols, value));
        Label63->adjustSize();
    });

    NewLabel(this, "Label65", Q(t.Label65), 8, 40);
    SpinEdit19 = NewSpinEdit(this, "SpinEdit19", 0, 4, 200, 36, 1);
    Label64 = NewLabel(this, "Label64", QString(), 250, 40);
    // The index reaches 5 (9600 bps) only while a typed 5 stands in the field.
    speed_ = new SpinByte(SpinEdit19, Fixed(mm::UartSpeedIndex), [this, &t](int value, bool) {
        Label64->setText(TableText(t.Speeds, value));
        Label64->adjustSize();
    });

    NewLabel(this, "Label179", Q(t.Label179), 8, 68);
    // The disable time covers the whole byte, 0..255, so any stored value shows and stores
    // unchanged.
    SpinEdit44 = NewSpinEdit(this, "SpinEdit44", 0, 255, 200, 64, 3);
    NewLabel(this, "Label180", Q(t.Label180), 258, 68);
    disableTime_ = new SpinByte(SpinEdit44, Fixed(mm::GsmDisableTime));

    UART_Option = NewGroupBox(this, "UART_Option", Q(t.UART_Option), 8, 100, 580, 160);
    gsmOptions_ = new BitBoxes(NewCheckBoxColumn(UART_Option, "UART_", 1, t.GsmOptions, 10, 20, 17),
                               Fixed(mm::GsmOptions));
}

void UartPage::FillUartPage()
{
    gsmOptions_->Fill();
    // Each field stores what it shows: a value beyond its range becomes its maximum.
    for (SpinByte* field : {protocol_, speed_, disableTime_}) {
        field->Fill();
        field->Store();
    }
    // Focus goes to the protocol field, the top field of the page.
    SpinEdit18->setFocus();
}
