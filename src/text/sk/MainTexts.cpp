/*
 * Slovak wording for the main window, laid out member for member like the English table. It covers
 * the warnings about a second running copy or a lock that cannot be made, titles, menus, tabs,
 * group captions and the command list items.
 */
#include "text/MainTexts.h"

namespace txt {

// Built on the first call and kept for the rest of the run; each call returns the same object.
const MainTexts& mainTexts()
{
    // LockNotMade keeps %1 and %2 in the same order as the English text. A '&' in a menu caption
    // marks the mnemonic; UserMenu has none. ManualError names velor_sk.pdf, the same file that
    // Edition's manualPath points to. The lists keep the English counts: five ComboBox1Items, four
    // SpeedButtonHints, three ComboBox8Items and thirteen ObjectLabels. Unlike the English table,
    // the phone line tab captions have no padding spaces.
    static const MainTexts t{
        .AnotherCopyRunning = "Aplikácia je už spustená !",
        .LockNotMade = "Nedá sa vytvoriť zámok, ktorý bráni spusteniu druhej kópie programu: %1 (%2). "
                       "Program pokračuje bez neho.",
        .ApplicationTitle = "VELOR",
        .TitlePrefix = "VELOR  =Verzia  13.2= :   ",
        .ManualError = "Chyba pri načítavaní súboru \"velor_sk.pdf\" !",

        .FileMenu = "&Súbor",
        .Loa1 = "&Načítanie ...",
        .Save2 = "&Uloženie ...",
        .Exit2 = "&Koniec programu",
        .ModeMenu = "&Režim",
        .Connection1 = "Programovanie",
        .Test1 = "Test",
        .OptionsMenu = "&Komunikácia",
        .LocalCfg = "&Lokálna (RS232) ...",
        .ModemCfg = "&Modem ...",
        .UserMenu = "Užívateľ",
        .Registration = "&Registrácia  ...",
        .UserCfg = "&Konfigurácia",
        .HelpMenu = "&Info",
        .Manul1 = "Návod na obsluhu ...",
        .About1 = "&Autor ...",
        .N4 = "?",

        .TabSheet1 = " Test Ústredne ",
        .TabSheet4 = " Ústredňa ",
        .TabSheet5 = " LCD Klávesnica ",
        .TabSheet14 = "Objekt",
        .TabSheet15 = " Stav ",

        .Zone = "  Zóna  ",
        .Partition = "  Skupina  ",
        .Output = "  Výstup  ",
        .Timer = "  Časovač  ",
        .System = "  Systém  ",
        .Keypad = "  Klávesnica  ",
        .UserCode = "  Kódy  ",
        .UART = "  UART  ",
        .GPRS = "GPRS",
        .Phone = "  Telefónna linka  ",
        .Radio = "  Rádio  ",
        .Journal = "  Denník  ",

        .TabSheet10 = "  Možnosti  ",
        .TabSheet11 = "  Poruchy  ",
        .TabSheet12 = "  Skupiny  ",
        .TabSheet13 = "  Zóny  ",
        .TabSheet6 = "  Zóny - pridelenie  ",
        .TabSheet7 = "  Skupiny - pridelenie  ",
        .TabSheet8 = "  Časovač  ",

        .LineOptions = "Možnosti",
        .LineVoiceCall = "Hlasové volanie",
        .LineDataCall = "Dáta parametre",
        .LinePhoneNumber = "Dátové volanie",
        .LineDataCodes = "Vysielané kódy",
        .LineModem = "Modem",

        .RadioOption = "  Možnosti  ",
        .RadioRepeater = "  Opakovače  ",
        .RadioInput = "  Poplachové vstupy  ",

        .Names = "  Názvy  ",
        .ZoneName = "  Zóny  ",
        .PartName = "  Skupiny  ",
        .OutName = "  Výstupy  ",
        .UserName = "  Užívatelia  ",
        .Options = "  Nastavenie  ",
        .Func = "  Funkcie  ",

        .Label8 = "Číslo :",

        .ComboBox1Items = {"Komunikácia", "Načítanie konfigurácie", "Uloženie konfigurácie",
                           "Čas/Dátum nastavenie", "Aktualizácia denníka"},
        .SpeedButtonHints = {"Nastenie Čas & Dátum", "Načítať konfiguráciu", "Zapísať konfiguráciu",
                             "Načítať denník"},

        .Label106 = "Lokál:",
        .ComboBox8Items = {"Komunikácia", "Načítanie konfigurácie", "Uloženie konfigurácie"},

        .ObjectLabels = {"Názov", "Adresa", "Telefón", "Kontakt", "#1", "#2", "#3", "#4", "#5", "#6",
                         "#7", "#8", "#9"},
    };
    return t;
}

} // namespace txt
