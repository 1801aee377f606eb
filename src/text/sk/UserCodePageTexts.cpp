/*
 * Holds the Slovak captions of the user code page: the invalid-code warning, the delete button,
 * four group titles and eight code option captions. The table is built once on the first call and
 * shared by every caller.
 */
#include "text/UserCodePageTexts.h"

namespace txt {

const UserCodePageTexts& userCodePageTexts()
{
    static const UserCodePageTexts t{
        .Label60 = "+",
        .Label61 = "Upozornenie: NEPLATNÝ KÓD UŽÍVATEĽA (systém neuloží a ignoruje zadanú hodnotu) !",
        .DelUserCode = "Vymazanie kódu",
        .GroupBox11 = " Povolenie Zapínania skupín ",
        .GroupBox12 = " Povolenie Vypínania skupín ",
        .GroupBox10 = " Povolenie riadenia výstupov ",
        .GroupBox8 = " Vlastnosti kódu ",
        .CodeOptions = {"Kód sa nedá užívateľom zmeniť",
                        "Nátlakový kód - aktivovaný pri vypnutí ochrany",
                        "Povolenia zapínania režimu ČIASTOČNEJ ochrany",
                        "Povolenie zapínania režimu TICHEJ ochrany",
                        "Povolenie zapínania režimu ochrany DOMA",
                        "Povolenie izolovať zóny (Bypass)",
                        "Po Zapnutí Vypnutie ochrany iba týmto kódom",
                        "Test režimu DOMA pri zapínaní ochrany kódom"},
    };
    return t;
}

} // namespace txt
