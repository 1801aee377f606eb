#pragma once

#include "ui/editor/EditorPage.h"

class BitBoxes;
class QLabel;
class SpinByte;
class TSpinEdit;

// One zone (detector input) of the panel: sensitivity, wiring type, function,
// delay, dual-alarm time and eight option bits. The item is the zone.
class ZonePage : public EditorPage {
    Q_OBJECT
public:
    explicit ZonePage(ConfigEditor& editor);
    void Fill() override { FillZonePage(); }

    TSpinEdit* SpinEdit2;  // sensitivity
    TSpinEdit* SpinEdit3;  // wiring
    TSpinEdit* SpinEdit5;  // function
    TSpinEdit* SpinEdit4;  // delay
    TSpinEdit* SpinEdit43; // dual-alarm time
    QLabel* Label7;
    QLabel* Label10;
    QLabel* Label9;
    QLabel* Label5;
    QLabel* Label38;

private:
    void BuildControls() override;
    void FillZonePage();

    SpinByte* sensitivity_;
    SpinByte* wiring_;
    SpinByte* function_;
    SpinByte* delay_;
    SpinByte* dualAlarm_;
    BitBoxes* options_;
};
