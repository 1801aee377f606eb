#pragma once

// Texts of the editor's Timer page.
namespace txt {

struct TimerPageTexts {
    const char* Label22;   // over the ON columns
    const char* Label23;   // over the OFF columns
    const char* Timer[8];  // Label24..Label31, the row captions
    const char* Label39;   // global entry time
    const char* Label40;   // keypad alarm time
    const char* Label41;   // zone restore delay
    const char* Label35;   // keypad return time
    const char* Label87;   // clock correction
    const char* Seconds;   // unit of the global times
    const char* PerDay;    // after the clock correction's seconds
};

const TimerPageTexts& timerPageTexts();

} // namespace txt
