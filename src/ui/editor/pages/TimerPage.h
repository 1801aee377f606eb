#pragma once

#include "ui/editor/EditorPage.h"

#include <array>

class QLabel;
class SpinByte;
class TSpinEdit;

// The panel's eight timers, each a switch-on and a switch-off time of day, and
// five global times. All timers are shown as rows of text; the four fields of
// the selected timer lie over its row. The item is the timer.
class TimerPage : public EditorPage {
    Q_OBJECT
public:
    explicit TimerPage(ConfigEditor& editor);
    void Fill() override { FillTimerPage(); }

    TSpinEdit* T_On_H;
    TSpinEdit* T_On_M;
    TSpinEdit* T_Off_H;
    TSpinEdit* T_Off_M;
    QLabel* Label88; // the clock correction as sign and seconds a day

private:
    void BuildControls() override;
    void FillTimerPage();
    void ShowTimerRows();
    void SpinEdit28Change(int value, bool empty);

    std::array<QLabel*, 8> rowTexts_; // T_T1..T_T8
    SpinByte* entryTime_;
    SpinByte* alarmTime_;
    SpinByte* restoreDelay_;
    SpinByte* returnTime_;
    SpinByte* rtcCorrection_;
    std::array<SpinByte*, 4> times_; // on hour, on minute, off hour, off minute
};
