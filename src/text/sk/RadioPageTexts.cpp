/*
 * Holds the Slovak captions of the radio page, built once on the first call and shared afterwards.
 * Options and RepeaterEnable each pair a group title with eight option captions, and unused places
 * read "- nepoužité". Repeaters has one route caption for each of four repeaters.
 */
#include "text/RadioPageTexts.h"

namespace txt {

const RadioPageTexts& radioPageTexts()
{
    // ZoneHeader spaces the zone numbers 1 to 24 three characters apart after its label;
    // BackupPcoAddress is padded with leading spaces to the width of the caption above it.
    static const RadioPageTexts t{
        .ObjectNumber = "Číslo objektu:",
        .PcoAddress = "Adresa PCO:",
        .BackupPcoAddress = "    Záložné PCO:",
        .PeriodicTest = "Periodický_Test každých",
        .Answers = "Počet odpovedí na dotaz",
        .MessageRepeats = "Počet opakovaní správy",
        .Minutes = "min.",
        .Times = "x",
        .Options = {" Komunikačné parametre ",
                    {"Povolenie komunikácie", "Povolenie komunikácie na záložné PCO", "Blokovanie vysielača (TX)",
                     "Povolenie riadenia zo záložného PCO", "Diaľkové riadenie pre: Povolenie komunikácie",
                     "- nepoužité", "Diaľkové riadenie pre: Blokovanie vysielača (TX)",
                     "Použitý modul KZ-VIN (nie IP komunikátor)"}},
        .Repeaters = {"R1: (Objekt->R1->Pult PCO)", "R2: (Objekt->R2->Pult PCO)", "R3: (Objekt->R3->Pult PCO)",
                      "R4: (Objekt->R4->Pult PCO)"},
        .RepeaterEnable = {" Povolenie aktivity opakovačov ",
                           {"Povolený Opakovač_R1   (PCO=>Obj.: 0.4s)", "Povolený Opakovač_R2   (PCO=>Obj.: 0.4s)",
                            "Povolený Opakovač_R3   (PCO=>Obj.: 0.4s)", "Povolený Opakovač_R4   (PCO=>Obj.: 1.2s)",
                            "- nepoužité", "- nepoužité", "- nepoužité", "- nepoužité"}},
        .ZoneHeader = "Zóny:    1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24",
        .Input = "Vstup ",
    };
    return t;
}

} // namespace txt
