/*
 * English wording for modem sessions with the panel: progress captions for each step, the
 * questions asked before a write or a clock change, failure messages and the captions of the wait
 * form.
 */
#include "text/ModemTexts.h"

namespace txt {

const ModemTexts& modemTexts()
{
    // ReadProgress and WriteProgress end with a spaced dash and read as incomplete on their own.
    // WaitAnimationFrame is the only number in the table; the Slovak table sets it to 1 instead of
    // 2.
    static const ModemTexts t{
        .WaitForModem = "Wait for modem communication",
        .InitModem = "Init MODEM communication !",
        .WaitForConnection = "Wait for connection",
        .EndOfCommunication = "End of communication",
        .StopModem = "STOP modem communication",
        .AccessTest = "Check access to centrale",
        .StoreConfiguration = "Save new configuration",
        .SetClock = "Synchronize Time & Date with centrale",
        .CheckClock = "Read actual Time & Date from centrale",
        .ModemReset = "Modem RESET state",
        .ReadProgress = "READ data from centrale  -  ",
        .WriteProgress = "WRITE data to centrale  -  ",

        .WriteQuestion = "Send & SAVE new configuration ?",
        .ClockQuestion = "Synchronize Time & Date ?",
        .QuestionTitle = "Modem communication",
        .WriteConfirm = "Now you change system configuration ?!",
        .WriteConfirmTitle = "Confirm command again",
        .ReadFailed = "Invalid READ process",
        .WriteFailed = "Invalid WRITE process",
        .ClockFailed = "Invalid Time & Date synchronization",
        .FailureTitle = "ERROR",

        .FormDownload = "Please wait ...",
        .StopButton = "&STOP",
        .WaitAnimationFrame = 2,
    };
    return t;
}

} // namespace txt
