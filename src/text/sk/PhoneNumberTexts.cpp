/*
 * Holds the Slovak captions of the phone-number dialog, with two five-entry legends of dial
 * characters, one for the panel and one for the modem.
 */
#include "text/PhoneNumberTexts.h"

namespace txt {

const PhoneNumberTexts& phoneNumberTexts()
{
    static const PhoneNumberTexts t{
        .CancelBtn = "Ukončiť",
        .NumberCaption = "Telefónne číslo",
        .CodeCaption = "Prístupový kód",
        .PanelLegend = {". (Koniec)", ": (pauza 100 ms)", "- (pauza 1 sec.)", ", (pauza 3 sec.)",
                        "\" (pauza 6 sec.)"},
        .ModemLegend = {". (Nepoužité)", "W (Čaká oznam.tón)", "! (Hook)", ", (pauza)", "@ (Čaká 5 sec.)"},
    };
    return t;
}

} // namespace txt
