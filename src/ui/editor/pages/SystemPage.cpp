/*
 * Binds the system options and three four-digit codes to their bytes. Each code is two CodeByte
 * objects, one per pair of digit fields, built by NewCode. A fill first shows every byte in its
 * fields and then stores every pair back, so each byte ends up holding what its fields show.
 */
#include "ui/editor/pages/SystemPage.h"

#include "config/CfgImage.h"
#include "platform/qt/SpinEdit.h"
#include "platform/qt/Widgets.h"
#include "text/SystemPageTexts.h"
#include "ui/editor/Bindings.h"

#include <QGroupBox>

class SystemPage::CodeByte : public QObject {
public:
    // Parented to the high field, so it is destroyed with it; a change in either field stores both
    // digits into the one byte.
    CodeByte(TSpinEdit* high, TSpinEdit* low, std::uint8_t* byte)
        : QObject(high)
        , high_(high)
        , low_(low)
        , byte_(byte)
    {
        for (TSpinEdit* field : {high_, low_})
            connect(field, &TSpinEdit::Change, this, &CodeByte::Store);
    }

    // The byte is read once, before the first digit is shown: showing that
    // digit runs the writer, which stores it beside the second digit shown
    // until then.
    void Fill()
    {
        const std::uint8_t bcd = *byte_;
        high_->SetValue(bcd >> 4);
        low_->SetValue(bcd & 0x0F);
    }

    // Each digit is masked to four bits before packing: fields showing 4 and 7 store 0x47.
    void Store() { *byte_ = std::uint8_t((FieldValue(*high_) & 0x0F) << 4 | (FieldValue(*low_) & 0x0F)); }

private:
    TSpinEdit* high_;
    TSpinEdit* low_;
    std::uint8_t* byte_;
};

SystemPage::SystemPage(ConfigEditor& editor)
    : EditorPage(editor, "System", NoItems)
{
}

void SystemPage::BuildControls()
{
    const auto& t = txt::systemPageTexts();

    QGroupBox* group = NewGroupBox(this, "SystemOptionsGroup", Q(t.OptionsGroup), 8, 12, 340, 196);
    options_ = new BitBoxes(NewCheckBoxColumn(group, "CheckBox", 17, t.Options, 12, 24, 21, 320),
                            Fixed(mm::SystemOptions)); // SYSTEM_OptionSave

    // The installer access code edits InitInstallCode rather than the image, so it is filled and
    // stored like the others without touching the configuration.
    const auto init = NewCode("Label34", t.Label34, "S_II", 20, InitInstallCode);
    const auto install = NewCode("Label32", t.Label32, "S_I", 84, CfgImage + mm::InstallCode);
    const auto master = NewCode("Label33", t.Label33, "S_M", 148, CfgImage + mm::MasterCode);
    codes_ = {init[0], init[1], install[0], install[1], master[0], master[1]};
}

std::array<SystemPage::CodeByte*, 2> SystemPage::NewCode(const char* label, const char* caption,
                                                         const char* fieldPrefix, int y, std::uint8_t* bytes)
{
    const int x = 372;
    NewLabel(this, label, Q(caption), x, y);
    std::array<TSpinEdit*, 4> digits;
    for (int i = 0; i < 4; ++i)
        digits[i] = NewSpinEdit(this, QString("%1%2").arg(fieldPrefix).arg(i + 1), 0, 9, x + 38 * i, y + 20, 1);
    // The first two digits edit bytes[0] and the last two bytes[1], so a code 1234 is held as
    // 0x12, 0x34.
    return {new CodeByte(digits[0], digits[1], bytes), new CodeByte(digits[2], digits[3], bytes + 1)};
}

void SystemPage::FillSystemPage()
{
    options_->Fill();
    for (CodeByte* code : codes_)
        code->Fill();
    // Stored only after every code is filled, so a nibble above 9 that its field shows as 9 is
    // written back as 9.
    for (CodeByte* code : codes_)
        code->Store();
}
