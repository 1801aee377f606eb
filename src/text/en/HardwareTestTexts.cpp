/*
 * English captions of the hardware-test page, held in one static table built on the first call.
 */
#include "text/HardwareTestTexts.h"

namespace txt {

const HardwareTestTexts& hardwareTestTexts()
{
    // BoxCaptions keep the run order of the 14 tests. Button7Done equals Button7Start, so a
    // finished run offers the start caption again.
    static const HardwareTestTexts t{
        .GroupBox1 = " Select hardware for test ",
        .BoxCaptions = {
            "RAM", "ROM", "EEPROM", "BUS", "Clear JOURNAL", "Zone", "Out",
            "Socket_A", "Socket_B", "UART", "BATTERY", "POWER", "uP EEPROM / KPD",
            "Default configuration",
        },
        .Button6 = "Select ALL",
        .Button8 = "Unselect ALL",
        .Button7Start = "Run TEST",
        .Button7Stop = "Stop TEST",
        .Button7Done = "Run TEST",
        .NoResult = "...  %",
    };
    return t;
}

} // namespace txt
