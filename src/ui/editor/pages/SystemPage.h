#pragma once

#include "ui/editor/EditorPage.h"

#include <array>
#include <cstdint>

class BitBoxes;
class TSpinEdit;

// The panel's system options and its three four-digit codes: the INSTALL and
// MASTER codes of the configuration, and the installer access code that this
// program sends with its requests, which lives outside the image and in no
// file. The page has no items.
class SystemPage : public EditorPage {
    Q_OBJECT
public:
    explicit SystemPage(ConfigEditor& editor);
    void Fill() override { FillSystemPage(); }

    // Two digit fields that edit one BCD byte, first digit in the high nibble.
    // A field without text counts 0; a nibble above 9 is shown, and so stored, as 9.
    class CodeByte;

private:
    void BuildControls() override;
    void FillSystemPage();
    std::array<CodeByte*, 2> NewCode(const char* label, const char* caption, const char* fieldPrefix,
                                     int y, std::uint8_t* bytes);

    BitBoxes* options_;
    // S_II12Change, S_II34Change, S_I12Change, S_I34Change, S_M12Change, S_M34Change
    std::array<CodeByte*, 6> codes_;
};
