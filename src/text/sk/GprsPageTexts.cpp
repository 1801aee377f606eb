/*
 * Slovak captions for the GPRS page: address, number and port labels, eight configuration flags
 * with their tab order, timing labels and units, the APN and user fields, the modem list, and the
 * captions and buttons of the APN editor.
 */
#include "text/GprsPageTexts.h"

namespace txt {

const GprsPageTexts& gprsPageTexts()
{
    // FlagGroupName stays "GPRS_Config" with no Slovak wording. FlagTabOrder holds the numbers 1
    // to 8 in ascending order. ModemList starts with a caption and an empty entry, followed by the
    // modem names.
    static const GprsPageTexts t{
        .Label183 = "IP adresa (SRP)",
        .Label186 = "Číslo SRP",
        .Label187 = "Číslo objektu",
        .Label184 = "Zdrojový PORT",
        .Label185 = "Cieľový PORT",
        .FlagGroup = "  Konfigurácia  ",
        .FlagGroupName = "GPRS_Config",
        .Flags = {"Nepoužité", "Nepoužité", "Nepoužité", "Nepoužité", "Nepoužité", "Nepoužité",
                  "Inštalačný zámok (Priradenie)", "Nepoužité (SRP potvrdzuje prijaté správy)"},
        .FlagTabOrder = {1, 2, 3, 4, 5, 6, 7, 8},
        .Label188 = "Test spojenia ISP",
        .Label189 = "Periodicky test spojenia s SRP",
        .Label198 = "Opakovanie nepotvrdenej správy",
        .Label200 = "Reštart ISP",
        .Minutes = "min.",
        .TwelveHours = "12 hod.",
        .Times = "x",
        .Label181 = "Názov APN :",
        .Label182 = "Heslo APN :",
        .Label202 = "Meno užívateľa :",
        .Label203 = "Heslo užívateľa :",
        .ModemList = {"Modem:", "", "- Wavecom", "- Motorola g24", "- Sagem HILO"},
        .EditorCaptions = {"APN:  Názov", "APN:  Heslo", "APN užívateľ:  Názov", "APN užívateľ:  Heslo"},
        .EditorCaption = "APN:  ",
        .Cancel = "Zrušiť",
        .Delete = "Vymazať",
        .Save = "Uložiť && Koniec",
    };
    return t;
}

} // namespace txt
