/*
 * English captions for the UART page: protocol and speed choices, the GSM disable time and eight
 * GSM option strings.
 */
#include "text/UartPageTexts.h"

namespace txt {

const UartPageTexts& uartPageTexts()
{
    // Protocols has four entries, with "NOT used" first. Speeds lists six rates from 300 to 9600
    // bps, each double the one before.
    static const UartPageTexts t{
        .Label62 = "Communication protocol",
        .Protocols = {"NOT used", "Qelsor", "GSM 0707", "GPRS"},
        .Label65 = "Local communication speed",
        .Speeds = {"300 bps", "600 bps", "1200 bps", "2400 bps", "4800 bps", "9600 bps"},
        .Label179 = "GSM disable time",
        .Label180 = "min.",
        .UART_Option = "  Parameters for GSM  ",
        .GsmOptions = {"\"Multi ALARM\" mode (not \"Single ALARM\")",
                       "Not confirm ring (+R => RING)",
                       "Don't send Status information",
                       "Don't send Alarm information",
                       "Don't send ARM/DisARM information",
                       "Disable remote change user PIN's",
                       "Disable remote partition ARM/DisARM",
                       "Disable remote control OUT's"},
    };
    return t;
}

} // namespace txt
