/*
 * Holds the Slovak captions of the zone page. Wiring lists nine entries, each starting with its
 * own index from 0 to 8, and entry 6 is marked unused. Function also has nine entries. Options has
 * eight captions under GroupBox1. Label6 and Seconds surround a computed time value, and
 * NoSensitivity is the alternative text of that value.
 */
#include "text/ZonePageTexts.h"

namespace txt {

const ZonePageTexts& zonePageTexts()
{
    static const ZonePageTexts t{
        .Label1 = "Citlivosť",
        .Label2 = "Typ",
        .Label3 = "Funkcia",
        .Label4 = "Oneskorenie",
        .Label37 = "Duál poplach",
        .Label6 = "x 0.032 = ",
        .Seconds = " sec.",
        .NoSensitivity = "?.??? sec.",
        .DualAlarmUnused = "Nepoužité",
        .Wiring = {"0 = NC", "1 = NO", "2 = 1EOL, NC", "3 = 1EOL, NO", "4 = 2EOL, NC", "5 = 2EOL, NO",
                   "6 = Nepoužitá", "7 = 3EOL, NC", "8 = 3EOL, NO"},
        .Function = {"Vstup / Výstup", "Oneskorená", "Deň / Noc", "Vnútorná oneskorená", "Okamžitá",
                     "24 hodinová", "Požiarná", "Pulzná - Zap./Vyp.", "Úrovňová - Zap./Vyp."},
        .GroupBox1 = " Parameter ",
        .Options = {"Zvončeky (Chime)", "Poplach po čase ODCHODu", "2 min. po zapnutí ignorovaná",
                    "Vypnutá sig. poplachu na kláv.", "Ignoruje obnovu (Normu)",
                    "Nepovol. vynechanie (Bypass)", "Oneskorená obnova (Norma)",
                    "Chránená vo všet. skupinách"},
    };
    return t;
}

} // namespace txt
