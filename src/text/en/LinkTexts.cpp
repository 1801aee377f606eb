/*
 * English wording for the local link to the panel: prefixes for the read, write, GPRS write and
 * journal session lines, the question and second confirmation asked before a configuration is
 * written, the journal reminder, and the captions of the local and modem port forms. Each *Error
 * string repeats its *Session prefix and ends in ERROR !.
 */
#include "text/LinkTexts.h"

namespace txt {

const LinkTexts& linkTexts()
{
    // Members are named in declaration order, as C++ designated initializers require.
    static const LinkTexts t{
        .PanelIdentified = "CENTRALE local communication:  ",
        .PanelLinkError = "CENTRALE local communication: ERROR !",

        .ReadSession = "Data READ session = ",
        .ReadError = "Data READ session = ERROR !",
        .WriteSession = "Data WRITE session = ",
        .WriteError = "Data WRITE session = ERROR !",
        .GprsWriteSession = "GPRS data WRITE session = ",
        .GprsWriteError = "GPRS data WRITE session = ERROR !",
        .JournalSession = "Read journal = ",
        .JournalError = "Read journal = ERROR !",

        .WriteQuestion = "Send & SAVE new configuration ?",
        .WriteQuestionTitle = "Local communication",
        .WriteConfirm = "Now you change system configuration ?!",
        .WriteConfirmTitle = "Confirm command again",
        .JournalReminder = "In menu \"System\" must be set valid MASTER code !",
        .JournalReminderTitle = "Read journal",

        .FormLocal = "Local configuration",
        .FormModem = "Modem configuration",
        .PortGroup = "  Communication port  ",
        .PortDisable = "Disable",
        .ComSpeed = "  Communication speed  ",
        .ModemRateLabel = "PC <-> Modem connection",
        .Cancel = "Cancel",
    };
    return t;
}

} // namespace txt
