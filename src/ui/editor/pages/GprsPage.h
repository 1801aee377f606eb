#pragma once

#include "ui/editor/EditorPage.h"

#include <array>

class BitBoxes;
class ClickLabel;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class SpinByte;
class SpinWord;
class TSpinEdit;

// The panel's GPRS communicator: eight connection records (the item) with the
// address, ports and numbers of a receiving station and eight flags each, four
// timing bytes for all records, and the four strings of the mobile data access,
// which a click on their caption or value opens in the APN editor.
class GprsPage : public EditorPage {
    Q_OBJECT
public:
    explicit GprsPage(ConfigEditor& editor);
    void Fill() override { FillGprsPage(); }

    QGroupBox* FlagGroup; // GPRS_Config, in the English edition GroupBox13
    QListWidget* GPRS_ModemSupportListBox;

private:
    void BuildControls() override;
    void FillGprsPage();
    // Label181Click, Label182Click, Label204Click, Label205Click: the string
    // at `offset` in the APN editor, then the page redrawn.
    void EditString(int offset);
    void ShowStrings();

    std::array<SpinByte*, 4> ip_;      // SpinEdit45Change .. SpinEdit48Change
    std::array<SpinWord*, 4> numbers_; // SpinEdit49Change .. SpinEdit52Change
    std::array<SpinByte*, 4> times_;   // SpinEdit53Change .. SpinEdit56Change
    BitBoxes* flags_;                  // GPRS_1Click
    std::array<QLabel*, 4> strings_;   // Label196, Label197, Label204, Label205
};
