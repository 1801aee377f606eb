/*
 * Holds the Slovak captions of the timer page: eight timer names, the arm and disarm headings,
 * four delay labels, and the clock correction label with its per-day unit.
 */
#include "text/TimerPageTexts.h"

namespace txt {

const TimerPageTexts& timerPageTexts()
{
    static const TimerPageTexts t{
        .Label22 = "Zap./Chráni",
        .Label23 = "Vyp./ Nechráni",
        .Timer = {"Čas. 1", "Čas. 2", "Čas. 3", "Čas. 4", "Čas. 5", "Čas. 6", "Čas. 7", "Čas. 8"},
        .Label39 = "Globálny čas príchodu",
        .Label40 = "Trvanie poplachu na kláv.",
        .Label41 = "Oneskorenie obnovy zón",
        .Label35 = "Čas návratu klávesnice",
        .Label87 = "Korekcia RTC",
        .Seconds = "sec.",
        .PerDay = " s./24h.",
    };
    return t;
}

} // namespace txt
