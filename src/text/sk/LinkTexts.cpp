/*
 * Slovak wording for the local link to the panel, with the same members as the English table:
 * session prefixes and their error forms, the write question and confirmation, the journal
 * reminder and the captions of the port forms.
 */
#include "text/LinkTexts.h"

namespace txt {

const LinkTexts& linkTexts()
{
    // Every *Error string repeats the matching *Session prefix, with CHYBA ! where a result would
    // follow.
    static const LinkTexts t{
        .PanelIdentified = "Komunikácia s ústredňou: ",
        .PanelLinkError = "Lokálna komunikácia s ústredňou: CHYBA !",

        .ReadSession = "Proces čítania = ",
        .ReadError = "Proces čítania = CHYBA !",
        .WriteSession = "Proces zápisu = ",
        .WriteError = "Proces zápisu = CHYBA !",
        .GprsWriteSession = "GPRS proces zápisu = ",
        .GprsWriteError = "GPRS proces zápisu = CHYBA !",
        .JournalSession = "Načítanie denníka = ",
        .JournalError = "Načítanie denníka = CHYBA !",

        .WriteQuestion = "Uložiť novú konfiguráciu ?",
        .WriteQuestionTitle = "Lokálna komunikácia",
        .WriteConfirm = "Skutočne chcete uložiť novú konfiguráciu ?!",
        .WriteConfirmTitle = "Potvrdenie príkazu",
        .JournalReminder = "V záložke \"Systém\" musi byť nastavený platný MASTER kód !",
        .JournalReminderTitle = "Načítanie denníka",

        .FormLocal = "Lokálna komunikácia ",
        .FormModem = "Konfigurácia modemu",
        .PortGroup = "  Komunikačný port  ",
        .PortDisable = "Blokovaný",
        .ComSpeed = "  Prenosová rýchlosť  ",
        .ModemRateLabel = "PC <-> Modem",
        .Cancel = "Zrušiť",
    };
    return t;
}

} // namespace txt
