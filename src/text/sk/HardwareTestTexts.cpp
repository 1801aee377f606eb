/*
 * Slovak captions for the hardware test page: the selection group, fourteen test box captions, the
 * select-all and clear-all buttons, and the start, stop and done states of the test button.
 */
#include "text/HardwareTestTexts.h"

namespace txt {

const HardwareTestTexts& hardwareTestTexts()
{
    static const HardwareTestTexts t{
        .GroupBox1 = "  Výber prvkov pre testovanie  ",
        .BoxCaptions = {
            "RAM", "ROM", "EEPROM", "BUS (clk,dat)", "Vymazať Denník", "Zóny", "Výstupy",
            "Socket_A", "Socket_B", "UART", "Batéria", "~230V", "uP EEPROM / KPD",
            "Výrobná konfigurácia",
        },
        .Button6 = "Vybrať všetko",
        .Button8 = "Zrušiť všetko",
        .Button7Start = "Štart TEST",
        .Button7Stop = "Stop TEST",
        .Button7Done = "Run TEST",
        .NoResult = "...  %",
    };
    return t;
}

} // namespace txt
