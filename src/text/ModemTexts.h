#pragma once

// Texts of the modem link: the modem engine's status texts (the second panel
// of the status bar), the questions and failure messages of the three modem
// process starters, and the wait window.
namespace txt {

struct ModemTexts {
    // status texts
    const char* WaitForModem;
    const char* InitModem;
    const char* WaitForConnection;
    const char* EndOfCommunication;
    const char* StopModem;
    const char* AccessTest;
    const char* StoreConfiguration;
    const char* SetClock;
    const char* CheckClock;
    const char* ModemReset;
    // progress texts, followed by the per cent and " %"
    const char* ReadProgress;
    const char* WriteProgress;

    // the starters
    const char* WriteQuestion;
    const char* ClockQuestion;
    const char* QuestionTitle;
    const char* WriteConfirm;
    const char* WriteConfirmTitle;
    const char* ReadFailed;
    const char* WriteFailed;
    const char* ClockFailed;
    const char* FailureTitle;

    // TFormDownload
    const char* FormDownload;
    const char* StopButton;
    int WaitAnimationFrame; // the frame its animation shows when it opens
};

const ModemTexts& modemTexts();

} // namespace txt
