/*
 * English wording for the phone line page and its sub-pages: voice call timing, line parameter
 * options, voice backup and alarm assignment, data call parameters and options, per-number
 * protocol choice and options, report assignment, and the download answer and modem settings.
 * Several members pair a group caption with its list of items.
 */
#include "text/PhonePageTexts.h"

namespace txt {

// Returns the single table, built the first time it is asked for and kept until the program ends.
const PhonePageTexts& phonePageTexts()
{
    // LineParameters, DataCallOptions and NumberOptions each hold a caption and then eight option
    // strings. Unused slots keep a "Not used" entry, so each list still has eight items; the last
    // two captions are empty. VoiceAlarms and ReportTo pair a caption with a prefix that ends in a
    // space. Protocols lists five choices and Modulations four. DialTypes, LineTones and
    // SpeakerStates have two items each, and every item starts with "= ". BitBtn15 doubles the '&'
    // so that one ampersand is shown rather than a mnemonic.
    static const PhonePageTexts t{
        .Seconds = "sec.",
        .Times = "x",
        .Minutes = "min.",

        .DelayBetweenDial = "Delay between dial",
        .VoiceErrorRepeats = "Repeat ERROR VOICE call",
        .VoiceMessageStart = "VOICE message start",
        .VoiceMessageRepeats = "Repeat VOICE message",
        .VoiceMessageTime = "VOICE message time",
        .LineParameters = {"  Phone line parameters  ",
                           {"Enable VOICE communication",
                            "Line Voltage Monitoring (LVM)",
                            "DTMF dial",
                            "Pulse dial 33/67 ms",
                            "Test line tone signalization (Dial, Error, ...)",
                            "Force dial",
                            "Test BUSY line tone",
                            "Dual voice message"}},

        .PhoneNumber = "Phone number : ",
        .NoBackup = "- NOT exist BACKUP call !",
        .VoiceBackup = "Backup with VOICE number",
        .VoiceBackupItself = "- Call number while exist ERROR",
        .VoiceAlarms = {"  Assign ALARMs  ", "ALARM in partition "},

        .HandShakeWait = "Wait HandShake tone",
        .PacketMessages = "Max. msg. in packet",
        .PacketMessagesUnit = "msg.",
        .ErrorCalls = "Max. error calls",
        .ErrorCallsUntilOk = "= while not OK ",
        .DailyTest = "Peridic TEST - day timer",
        .TimeSeparator = ":",
        .MinuteTest = "Minute periodic TEST timer",
        .MinuteTestOff = "24 h.",
        .MessageRepeats = "Max. repeat one message",
        .DataCallOptions = {"",
                            {"Send BYPASS-ed zone info after ARM",
                             "Send BYPASS/UnBYPASS zone info",
                             "Not used",
                             "Not used",
                             "Not used",
                             "Not used",
                             "Not used",
                             "Not used"}},

        .DataBackup = "Backup with DATA number",
        .DataBackupItself = "- Call number <=> Phone number",
        .ObjectId = "Object ID",
        .Protocol = "Communication protocol",
        .Protocols = {"10 bps, 1400 Hz", "10 bps, 2300 Hz", "20 bps, 1400 Hz", "20 bps, 2300 Hz", "Contact ID"},
        .NumberOptions = {"",
                          {"Enable communicator for this number",
                           "Use default codes for ContactID",
                           "Use periodic communication TEST",
                           "Use minute timer for periodic test",
                           "Send always periodic test code after TimeOUT",
                           "Not used",
                           "Not used",
                           "Not used"}},

        .ReportTo = {"Assign message to", "Phone number "},

        .AnswerAfter = "Answer after",
        .Rings = "x  RING tone detect",
        .BlockNextLink = "Disable next DLOAD",
        .PanelPhoneNumber = "Phone number : ",
        .AccessCode = "Access code  : ",
        .Modulation = "Modulation",
        .Modulations = {"CCITT V.21", "Bell 103", "CCITT V.21 (Answer)", "Bell 103 (Answer)"},
        .DialType = "Dial ",
        .DialTypes = {"= PULSE", "= DTMF"},
        .LineTone = "Line tone",
        .LineTones = {"= Ignore", "= DETECT"},
        .Speaker = "Speaker",
        .SpeakerStates = {"= OFF", "= ON"},
        .CommandType = "Command type",
        .BitBtn1 = "Read",
        .BitBtn2 = "Write",
        .BitBtn15 = "Sychronize Time && Date",
    };
    return t;
}

} // namespace txt
