/*
 * English texts of the Keypad page: keypad assignment, GoTo partitions, keypad options and the
 * times shared by all keypads, built once and returned by reference.
 */
#include "text/KeypadPageTexts.h"

namespace txt {

const KeypadPageTexts& keypadPageTexts()
{
    // Options run bit 7 first, so "Ignore TAMPER contact" is bit 7 and "Enable function: Switch to
    // part.(CHIME zone)" is bit 0. GoTo items 1..4 caption CheckBox25..28, and items 5..8 caption
    // CheckBox40..43.
    static const KeypadPageTexts t{
        .Label45 = "Assign keypad to partition",
        .Label46 = "Keypad ADDRESS",
        .GroupBox5 = " Enable keypad in partition ",
        .GoTo = {"1  (GoTo 1)", "2  (GoTo 2)", "3  (GoTo 3)", "4  (GoTo 4)", "5  (GoTo 5)",
                 "6  (GoTo 6)", "7  (GoTo 7)", "8  (GoTo 8)"},
        .GroupBox6 = " Keypad options ",
        .Options = {"Ignore TAMPER contact",
                    "Stay on partition after GoTo",
                    "Stop keypad sound after press key",
                    "Sound signal on GoTo",
                    "Ignore keypad ADDRESS",
                    "Disable AUTO - Alarm Memory View",
                    "Switch to partition 1..8 (Not CHIME zone 1..9)",
                    "Enable function: Switch to part.(CHIME zone)"},
        .GroupBox7 = "Global parameters for all keypads",
        .Label47 = "Restore power +KPD",
        .Label48 = "TAMPER sensitivity",
        .Label49 = "ADDRESS sensitivity",
    };
    return t;
}

} // namespace txt
