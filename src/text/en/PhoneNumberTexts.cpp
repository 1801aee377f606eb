/*
 * English captions for the phone number and access code editor. It has two five-entry legends for
 * the special dial characters, one for the panel and one for the modem.
 */
#include "text/PhoneNumberTexts.h"

namespace txt {

const PhoneNumberTexts& phoneNumberTexts()
{
    static const PhoneNumberTexts t{
        .CancelBtn = "Close",
        .NumberCaption = "Set phone number",
        .CodeCaption = "Set access code",
        .PanelLegend = {". (End)", ": (pause 100 ms)", "- (pause 1 sec.)", ", (pause 3 sec.)",
                        "\" (pause 6 sec.)"},
        .ModemLegend = {". (Not used)", "W (Wait dial tone)", "! (Hook flash)", ", (pause)", "@ (Wait 5 sec.)"},
    };
    return t;
}

} // namespace txt
