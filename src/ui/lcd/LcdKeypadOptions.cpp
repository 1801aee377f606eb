// The Options sub-page of " LCD Klávesnica ": the selected keypad's bus
// address, language, backlight and sound, each control on its own bits of
// the keypad's two option bytes.
#include "ui/lcd/LcdKeypadTab.h"

#include "platform/qt/SpinEdit.h"
#include "platform/qt/Widgets.h"
#include "text/LcdKeypadTexts.h"
#include "ui/editor/Bindings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <algorithm>

namespace {

constexpr int CaptionX = 16, FieldX = 240, ValueX = 290, RowPitch = 30;

int RowY(int row) { return 12 + RowPitch * row; }

} // namespace

// The controls in their tab order, one a row.
void LcdKeypadTab::BuildOptions()
{
    const auto& t = txt::lcdKeypadTexts();
    using namespace keypadoption;

    NewLabel(Options, "Label159", Q(t.Label159), CaptionX, RowY(0) + 4);
    QStringList digits;
    for (const char* d : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "b", "C", "d", "E", "F"})
        digits << d;
    ComboBox9 = NewOneCharBox(Options, "ComboBox9", digits, FieldX, RowY(0), 44, [this] { ComboBox9Change(); });

    const struct {
        int row;
        const char* field;
        int max;
        const char* caption;
        const char* captionText;
        const char* valueLabel;
        KeypadOption option;
        std::span<const char* const> texts;
    } spins[] = {
        {2, "SpinEdit38", 3, "Label155", t.Label155, "Label156", BacklightMode, t.BacklightMode},
        {1, "SpinEdit39", 1, "Label157", t.Label157, "Label158", Language, t.Language},
        {3, "SpinEdit40", 1, "Label163", t.Label163, "Label162", LcdIntensity, t.LowHigh},
        {6, "SpinEdit41", 1, "Label160", t.Label160, "Label164", ToneFrequency, t.LowHigh},
        {7, "SpinEdit42", 1, "Label161", t.Label161, "Label165", Volume, t.LowHigh},
    };
    const struct {
        int row;
        const char* name;
        const char* caption;
        KeypadOption option;
    } boxes[] = {
        {4, "CheckBox37", t.CheckBox37, LcdBacklight},
        {5, "CheckBox38", t.CheckBox38, KeyBacklight},
        {8, "CheckBox39", t.CheckBox39, Sound},
    };
    // created row by row, so that the tab order runs down the page
    for (int row = 1; row <= 8; ++row) {
        for (std::size_t i = 0; i < std::size(spins); ++i) {
            const auto& s = spins[i];
            if (s.row != row)
                continue;
            NewLabel(Options, s.caption, Q(s.captionText), CaptionX, RowY(row) + 4);
            TSpinEdit* field = NewSpinEdit(Options, s.field, 0, s.max, FieldX, RowY(row), 1);
            QLabel* value = NewLabel(Options, s.valueLabel, QString(), ValueX, RowY(row) + 4);
            spins_[i] = {field, value, s.option, s.texts};
            connect(field, &TSpinEdit::Change, this, [this, i] { OptionSpinChange(spins_[i]); });
        }
        for (std::size_t i = 0; i < std::size(boxes); ++i) {
            const auto& b = boxes[i];
            if (b.row != row)
                continue;
            QCheckBox* box = NewCheckBox(Options, b.name, Q(b.caption), CaptionX, RowY(row));
            boxes_[i] = {box, b.option};
            // also when the filler sets the box, as a click would
            connect(box, &QCheckBox::toggled, this, [this, i] { OptionBoxClick(boxes_[i]); });
        }
    }
}

// Running the handlers shows the value labels; what they store is what was
// just read, so filling changes nothing in the bank.
void LcdKeypadTab::FillLcdKeypadPage()
{
    const int k = Keypad();
    for (const OptionSpin& spin : spins_) {
        spin.field->SetValue(KeypadOptionOf(k, spin.option));
        OptionSpinChange(spin);
    }
    for (auto box = boxes_.rbegin(); box != boxes_.rend(); ++box)
        box->box->setChecked(KeypadOptionOf(k, box->option));
    ShowItem(ComboBox9, KeypadOptionOf(k, keypadoption::BusAddress));
}

void LcdKeypadTab::OptionSpinChange(const OptionSpin& spin)
{
    const int v = FieldValue(*spin.field);
    spin.valueLabel->setText(Q(spin.texts[std::size_t(std::clamp(v, 0, int(spin.texts.size()) - 1))]));
    spin.valueLabel->adjustSize();
    SetKeypadOption(Keypad(), spin.option, v);
}

void LcdKeypadTab::OptionBoxClick(const OptionBox& box)
{
    SetKeypadOption(Keypad(), box.option, box.box->isChecked());
}

void LcdKeypadTab::ComboBox9Change()
{
    const int address = KeypadAddressOfText(ComboBox9->currentText().toStdString());
    ShowItem(ComboBox9, address);
    SetKeypadOption(Keypad(), keypadoption::BusAddress, address);
}
