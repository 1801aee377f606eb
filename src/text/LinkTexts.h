#pragma once

// Texts of the local link: the engine's status texts, the questions of the
// process starters and the two connection settings dialogs.
namespace txt {

struct LinkTexts {
    // connection check; the identification text follows in double quotes
    const char* PanelIdentified;
    const char* PanelLinkError;

    // progress texts are followed by the per cent and " %"
    const char* ReadSession;
    const char* ReadError;
    const char* WriteSession;
    const char* WriteError;
    const char* GprsWriteSession;
    const char* GprsWriteError;
    const char* JournalSession;
    const char* JournalError;

    // the two questions before a write, the reminder before a journal read
    const char* WriteQuestion;
    const char* WriteQuestionTitle;
    const char* WriteConfirm;
    const char* WriteConfirmTitle;
    const char* JournalReminder;
    const char* JournalReminderTitle;

    // TFormLocal and TFormModem
    const char* FormLocal;
    const char* FormModem;
    const char* PortGroup;
    const char* PortDisable;
    const char* ComSpeed;
    const char* ModemRateLabel;
    const char* Cancel;
};

const LinkTexts& linkTexts();

} // namespace txt
