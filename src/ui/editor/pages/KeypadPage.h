#pragma once

#include "ui/editor/EditorPage.h"

#include <array>

class BitBoxes;
class QComboBox;
class QGroupBox;
class QLabel;
class SpinByte;
class TSpinEdit;

// The panel's settings for its four keypads: keypad k's record (assigned
// partition, partitions it may switch to, options), its bus address, and the
// three times all keypads share.
class KeypadPage : public EditorPage {
    Q_OBJECT
public:
    explicit KeypadPage(ConfigEditor& editor);
    void Fill() override { FillKeypadPage(); }

    TSpinEdit* SpinEdit11;
    QComboBox* ComboBox2;
    QGroupBox* GroupBox5;
    QGroupBox* GroupBox6;
    QGroupBox* GroupBox7;
    TSpinEdit* SpinEdit12;
    TSpinEdit* SpinEdit13;
    TSpinEdit* SpinEdit14;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls() override;
    void FillKeypadPage();
    void KeypadAddress();
    void ShowAddress();

    SpinByte* partition_;           // SpinEdit11Change
    BitBoxes* goTo_;                // PartGoTo_Flag
    BitBoxes* options_;             // KeypadOption_Flag
    std::array<SpinByte*, 3> times_;// SpinEdit12Change .. SpinEdit14Change
};
