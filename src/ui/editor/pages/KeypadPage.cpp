/*
 * Builds and fills the keypad page. The current keypad's partition, switchable partitions and
 * options are bound through ItemAddress, and three times are fixed bytes shared by all keypads.
 * Each keypad's bus address is a nibble packed two to a byte, read and written by hand through
 * ShowAddress and KeypadAddress.
 */
#include "ui/editor/pages/KeypadPage.h"

#include "config/CfgImage.h"
#include "config/ImageCodec.h"
#include "platform/qt/SpinEdit.h"
#include "platform/qt/Widgets.h"
#include "text/KeypadPageTexts.h"
#include "ui/editor/Bindings.h"
#include "ui/editor/ConfigEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>

namespace {

// The address a typed text stands for: its first character as a hexadecimal
// digit of either case; anything else, and an empty text, is address 0.
int AddressOfText(const QString& text)
{
    // The empty case is checked first because front() needs a character; "B7" gives 11 and "x"
    // gives 0.
    if (text.isEmpty())
        return 0;
    const int digit = QString("0123456789abcdef").indexOf(text.front().toLower());
    return digit < 0 ? 0 : digit;
}

// Keypads 1 and 3 keep their address in the high nibble, 2 and 4 in the low one.
int AddressByte(int keypad) { return mm::KeypadAddresses + (keypad - 1) / 2; }
// Keypad 3, for example, uses byte mm::KeypadAddresses + 1 shifted by 4, and keypad 4 uses the
// same byte unshifted.
int AddressShift(int keypad) { return keypad % 2 ? 4 : 0; }

} // namespace

KeypadPage::KeypadPage(ConfigEditor& editor)
    : EditorPage(editor, "Keypad", mm::Keypads)
{
}

void KeypadPage::BuildControls()
{
    const auto& t = txt::keypadPageTexts();
    auto recordByte = [this](int byte) { return ItemAddress(mm::KeypadRecords + byte, mm::KeypadRecordSize); };

    NewLabel(this, "Label45", Q(t.Label45), 8, 12);
    SpinEdit11 = NewSpinEdit(this, "SpinEdit11", 1, 8, 200, 8, 1);
    SpinEdit11->SetEditorEnabled(false);
    partition_ = new SpinByte(SpinEdit11, recordByte(mm::keypad::Partition));

    NewLabel(this, "Label46", Q(t.Label46), 8, 40);
    // The items are built from NumberAlphabet(HexCode), and each change writes the typed address
    // through KeypadAddress.
    ComboBox2 = NewOneCharBox(this, "ComboBox2", CharItems(NumberAlphabet(HexCode)), 200, 36, 44, [this] { KeypadAddress(); });

    GroupBox5 = NewGroupBox(this, "GroupBox5", Q(t.GroupBox5), 8, 66, 350, 70);
    // Double clicking the frame only redraws the page, like the mask strips' frames.
    GroupBox5->installEventFilter(this);
    const char* goToNames[8] = {"CheckBox25", "CheckBox26", "CheckBox27", "CheckBox28",
                                "CheckBox40", "CheckBox41", "CheckBox42", "CheckBox43"};
    std::array<QCheckBox*, 8> goTo;
    for (int i = 0; i < 8; ++i)
        goTo[i] = NewCheckBox(GroupBox5, goToNames[i], Q(t.GoTo[i]), 10 + 84 * (i % 4), 20 + 22 * (i / 4));
    goTo_ = new BitBoxes(goTo, recordByte(mm::keypad::GoTo));

    GroupBox6 = NewGroupBox(this, "GroupBox6", Q(t.GroupBox6), 8, 140, 580, 146);
    options_ = new BitBoxes(NewCheckBoxColumn(GroupBox6, "CheckBox", 29, t.Options, 10, 18, 15),
                            recordByte(mm::keypad::Options));

    GroupBox7 = NewGroupBox(this, "GroupBox7", Q(t.GroupBox7), 364, 4, 224, 132);
    const char* timeLabels[3] = {t.Label47, t.Label48, t.Label49};
    TSpinEdit** timeFields[3] = {&SpinEdit12, &SpinEdit13, &SpinEdit14};
    const int timeBytes[3] = {mm::KeypadPowerRestoreTime, mm::KeypadTamperSensitivity,
                              mm::KeypadAddressSensitivity};
    for (int i = 0; i < 3; ++i) {
        NewLabel(GroupBox7, QString("Label%1").arg(47 + i), Q(timeLabels[i]), 10, 30 + 32 * i);
        *timeFields[i] = NewSpinEdit(GroupBox7, QString("SpinEdit%1").arg(12 + i), 0, 255, 166, 26 + 32 * i, 3);
        // These are fixed bytes, so the three times are the same whichever keypad is shown.
        times_[i] = new SpinByte(*timeFields[i], Fixed(timeBytes[i]));
    }
}

void KeypadPage::FillKeypadPage()
{
    if (!ItemInRange())
        return;
    partition_->Fill();
    for (SpinByte* time : times_)
        time->Fill();
    ShowAddress();
    goTo_->Fill();
    options_->Fill();
    // The fields store what they show: a partition outside 1..8 becomes its nearest bound.
    partition_->Store();
    for (SpinByte* time : times_)
        time->Store();
}

void KeypadPage::ShowAddress()
{
    const int k = Item();
    // >> binds tighter than &, so the nibble is shifted down before masking: with a byte of 0x5A,
    // keypad 1 shows 5 and keypad 2 shows 10.
    ShowItem(ComboBox2, CfgImage[AddressByte(k)] >> AddressShift(k) & 0x0F);
}

void KeypadPage::KeypadAddress()
{
    const int k = Item();
    const int address = AddressOfText(ComboBox2->currentText());
    // The parsed address is shown again, so text that is not a hexadecimal digit appears as 0.
    ShowItem(ComboBox2, address);
    std::uint8_t& byte = CfgImage[AddressByte(k)];
    // Only this keypad's nibble is cleared and replaced: setting keypad 2 to 3 turns byte 0x5A
    // into 0x53 and keeps keypad 1's 5.
    byte = std::uint8_t((byte & ~(0x0F << AddressShift(k))) | address << AddressShift(k));
}

bool KeypadPage::eventFilter(QObject* watched, QEvent* event)
{
    // After the redraw, the event is still passed on to the base filter rather than consumed.
    if (watched == GroupBox5 && event->type() == QEvent::MouseButtonDblClick)
        editor_.ZoneBoxClick();
    return EditorPage::eventFilter(watched, event);
}
