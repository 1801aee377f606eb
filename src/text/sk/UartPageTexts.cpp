/*
 * Holds the Slovak captions of the serial-port page. Protocols has four entries and Speeds six,
 * rising from 300 to 9600 bps. GsmOptions has eight captions under UART_Option. Quotes inside
 * captions are escaped with a backslash.
 */
#include "text/UartPageTexts.h"

namespace txt {

const UartPageTexts& uartPageTexts()
{
    static const UartPageTexts t{
        .Label62 = "Komunikačný protokol",
        .Protocols = {"Nepoužité", "Qelsor", "GSM 0707", "GPRS"},
        .Label65 = "Prenosová rýchlosť",
        .Speeds = {"300 bps", "600 bps", "1200 bps", "2400 bps", "4800 bps", "9600 bps"},
        .Label179 = "Čas blokovania GSM",
        .Label180 = "min.",
        .UART_Option = "  Parametre  GSM  ",
        .GsmOptions = {"\"Multi Alarm\" protokol  (nie \"Single Alarm\")",
                       "Nepotvrdiť vyzváňanie (+R => RING)",
                       "Neodosielať informácie o stave (Výstupy, Zap.,...)",
                       "Neodosielať poplachové správy",
                       "Neodosielať spravy o Zapnutí / Vypnutí",
                       "Blokovanie diaľkovej zmeny užívateľskych kódov",
                       "Blokované diaľkové Zapínanie/Vypínanie",
                       "Blokované diaľkové riadenie výstupov"},
    };
    return t;
}

} // namespace txt
