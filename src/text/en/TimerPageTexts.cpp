/*
 * English captions for the timer page: the on and off column labels, names for timers 1 to 8,
 * labels for the global time settings, and the units for seconds and seconds per day.
 */
#include "text/TimerPageTexts.h"

namespace txt {

const TimerPageTexts& timerPageTexts()
{
    static const TimerPageTexts t{
        .Label22 = "On / ARM",
        .Label23 = "Off / DisARM",
        .Timer = {"Timer 1", "Timer 2", "Timer 3", "Timer 4", "Timer 5", "Timer 6", "Timer 7", "Timer 8"},
        .Label39 = "Global  ENTRY  time",
        .Label40 = "Keypad  ALARM  time",
        .Label41 = "Zone's  RESTORE  delay",
        .Label35 = "Min. Keypad_PRESS time",
        .Label87 = "Correction RTC",
        .Seconds = "sec.",
        .PerDay = " s./24h.",
    };
    return t;
}

} // namespace txt
