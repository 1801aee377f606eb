#pragma once

#include "ui/editor/EditorPage.h"

class BitBoxes;
class QGroupBox;
class QLabel;
class SpinByte;
class TSpinEdit;

// The panel's serial UART port, through which it talks to a GSM or GPRS
// module: protocol, speed, GSM options and the GSM disable time.
class UartPage : public EditorPage {
    Q_OBJECT
public:
    explicit UartPage(ConfigEditor& editor);
    void Fill() override { FillUartPage(); }

    TSpinEdit* SpinEdit18;
    QLabel* Label63;
    TSpinEdit* SpinEdit19;
    QLabel* Label64;
    TSpinEdit* SpinEdit44;
    QGroupBox* UART_Option;

private:
    void BuildControls() override;
    void FillUartPage();

    SpinByte* protocol_;    // SpinEdit18Change
    SpinByte* speed_;       // SpinEdit19Change
    SpinByte* disableTime_; // SpinEdit44Change
    BitBoxes* gsmOptions_;  // UART_Click
};
