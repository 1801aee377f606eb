/*
 * Holds the Slovak captions of the system page: eight system option captions under one group
 * title, plus the labels of three code fields. The table is built once on the first call.
 */
#include "text/SystemPageTexts.h"

namespace txt {

const SystemPageTexts& systemPageTexts()
{
    static const SystemPageTexts t{
        .OptionsGroup = " Možnosti systému ",
        .Options = {"Užívateľské kódy (PIN) sú 6 číselné", "MASTER kód sa nedá zmeniť",
                    "Verifikácia nového PIN (opakovanie nového kódu)",
                    "Zamknutie systému (LOCK - blokovaný HW reštart)",
                    "Povolenie INSTALL režimu počas ochrany skupín",
                    "Vstup do INSTALL režimu bez MASTER kódu",
                    "Blokovanie poplachu pre 5x neplatne zadaný kód",
                    "Povolenie Q_LINK a externej komunikácie"},
        .Label34 = "Init. INSTALL kód",
        .Label32 = "INSTALL kód",
        .Label33 = "MASTER kód",
    };
    return t;
}

} // namespace txt
