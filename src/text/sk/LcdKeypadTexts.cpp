/*
 * Slovak wording for the LCD keypad link and page: link status and session prefixes, the write
 * question and confirmation, setting labels with their choice lists, the copy, swap and default
 * actions, and the name editor.
 */
#include "text/LcdKeypadTexts.h"

namespace txt {

const LcdKeypadTexts& lcdKeypadTexts()
{
    // KeypadIdentified and KeypadLinkError state the keypad link speed, 4800 bps. Keypad, CopyTo,
    // SwapWith and SetDefault end in '_', and each GroupWords entry ends in a space, so they read
    // as incomplete on their own. SaveButton writes '&&' to show a single '&'.
    static const LcdKeypadTexts t{
        .KeypadIdentified = "Komunikácia s klávesnicou (4800 bps): ",
        .KeypadLinkError = "Lokálna komunikácia s klávesnicou (4800 bps): CHYBA !",
        .Keypad = "KLÁVESNICA_",
        .ReadSession = " proces čítania = ",
        .ReadError = " proces čítania = CHYBA !",
        .WriteSession = " proces zápisu = ",
        .WriteError = " proces zápisu = CHYBA !",

        .WriteQuestion = "Zapísať novú konfiguráciu ?",
        .WriteQuestionTitle = "Príkaz na zápis",
        .WriteConfirm = "Naozaj zapísať novú konfiguráciu ?!",
        .WriteConfirmTitle = "Potvrdenie príkazu",

        .Label66 = "Klávesnica :",

        .Label159 = "Adresa klávesnice",
        .Label157 = "Jazyk",
        .Language = {"= Anglicky", "= Národne"},
        .Label155 = "Režim podsvietenia",
        .BacklightMode = {"= Vždy Vypnuté", "= Vždy Zapnuté", "= Auto / Vypnuté", "= Auto / Tlmené"},
        .Label163 = "Intenzita podsvietenia LCD",
        .Label160 = "Frekvencia tónov",
        .Label161 = "Hlasitosť",
        .LowHigh = {"= Nízka", "= Vysoká"},
        .CheckBox37 = "Povoliť podsvietenie LCD",
        .CheckBox38 = "Povoliť podsvietenie kláves",
        .CheckBox39 = "Povoliť zvukovú signalizáciu",

        .CopyTo = "Kópia do Klavesnice_",
        .SwapWith = "Výmena s Klávesnicou_",
        .SetDefault = "Definovaná Klávesnica_",

        .NameCaption = "Názov:  ",
        .GroupWords = {"Zóna ", "Skupina ", "Výstup ", "Užívateľ "},
        .DeleteButton = "Vymazať",
        .SaveButton = "Uložiť && Koniec",
        .CancelButton = "Zrušiť",
    };
    return t;
}

} // namespace txt
