#pragma once

#include "ui/editor/EditorPage.h"

#include <array>

class BitBoxes;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The panel's 24 user codes: user u's six code digits, the partitions the code
// may arm and disarm, the outputs it may control and its options. A code whose
// first four digits are another user's is refused with a warning.
class UserCodePage : public EditorPage {
    Q_OBJECT
public:
    explicit UserCodePage(ConfigEditor& editor);
    void Fill() override { FillUserCodePage(); }

    std::array<QComboBox*, 6> UC; // UC_1..UC_6
    QLabel* Label61;
    QPushButton* DelUserCode;
    QGroupBox* GroupBox11;
    QGroupBox* GroupBox12;
    QGroupBox* GroupBox10;
    QGroupBox* GroupBox8;

private:
    void BuildControls() override;
    void FillUserCodePage();
    void UCode_Change();
    void DelUserCodeClick();

    BitBoxes* arm_;     // UCP_Change
    BitBoxes* disarm_;  // UCD_DisARM
    BitBoxes* outputs_; // UCO_Change
    BitBoxes* options_; // UC_Change
};
