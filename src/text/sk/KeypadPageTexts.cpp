/*
 * Slovak captions for the keypad page: the group assignment and address labels, eight GoTo group
 * permissions, eight keypad options and three global keypad parameters.
 */
#include "text/KeypadPageTexts.h"

namespace txt {

const KeypadPageTexts& keypadPageTexts()
{
    // Each GoTo entry pairs a group number from 1 to 8 with the GoTo function of the same number.
    // Options keeps its eight entries in a fixed order, and the three global parameters are
    // Label47 to Label49.
    static const KeypadPageTexts t{
        .Label45 = "Pridelenie do skupiny",
        .Label46 = "Adresa klávesnice",
        .GroupBox5 = " Povolenie prístupu klávesnice do skupín ",
        .GoTo = {"1  (GoTo 1)", "2  (GoTo 2)", "3  (GoTo 3)", "4  (GoTo 4)", "5  (GoTo 5)",
                 "6  (GoTo 6)", "7  (GoTo 7)", "8  (GoTo 8)"},
        .GroupBox6 = " Možnosti klávesnice ",
        .Options = {"Ignoruje stav TAMPER kontaktu",
                    "Zotrvanie v skupine po prepnutí (- funkciou GoTo)",
                    "Ukončenie zvuk. signalizácie po sltlačení klávesy",
                    "Zvuk. signalizácia prepnutia skupín 1..4 (Goto 1..4)",
                    "Ignoruje stav (hodnotu) ADRESy klávesnice",
                    "Vypnuté automat. zobrazovanie Pamäte poplachov",
                    "Prepínanie skupín 1..8 (Nie CHIME zón 1..9)",
                    "Povoliť funkciu: Prepínanie skupín (CHIME zón)"},
        .GroupBox7 = " Globálne parametre pre klávesnicu ",
        .Label47 = "Obnova napájania +KPD",
        .Label48 = "Citlivosť TAMPER kontaktu",
        .Label49 = "Citlivosť na zmenu ADRESy",
    };
    return t;
}

} // namespace txt
