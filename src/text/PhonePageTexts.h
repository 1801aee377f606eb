#pragma once

// Texts of the editor's telephone-line page: the panel's dialler, the numbers
// it calls, the monitoring-station reporting and the PC side of the modem link.
namespace txt {

// The group box L1 on a sub-tab: its caption and the captions of its eight
// boxes, bit 7 first.
struct PhoneBitGroup {
    const char* caption;
    const char* bits[8];
};

// A group whose boxes are numbered: "<prefix>1" .. "<prefix>8".
struct PhoneNumberedGroup {
    const char* caption;
    const char* prefix;
};

struct PhonePageTexts {
    // units shown right of a field
    const char* Seconds;
    const char* Times;
    const char* Minutes;

    // LineOptions: SpinEdit20..SpinEdit24, byte 512
    const char* DelayBetweenDial;
    const char* VoiceErrorRepeats;
    const char* VoiceMessageStart;
    const char* VoiceMessageRepeats;
    const char* VoiceMessageTime;
    PhoneBitGroup LineParameters;

    // LineVoiceCall and LinePhoneNumber
    const char* PhoneNumber;          // Label85
    const char* NoBackup;             // backup number 0
    const char* VoiceBackup;          // SpinEdit20
    const char* VoiceBackupItself;    // backup = the number itself
    PhoneNumberedGroup VoiceAlarms;   // partitions whose alarm calls the number

    // LineDataCall
    const char* HandShakeWait;        // SpinEdit21
    const char* PacketMessages;       // SpinEdit22
    const char* PacketMessagesUnit;
    const char* ErrorCalls;           // SpinEdit23
    const char* ErrorCallsUntilOk;    // its label at 0
    const char* DailyTest;            // Label81 over SpinEdit26:SpinEdit27
    const char* TimeSeparator;        // Label80
    const char* MinuteTest;           // SpinEdit25
    const char* MinuteTestOff;        // its label at 0
    const char* MessageRepeats;       // SpinEdit24
    PhoneBitGroup DataCallOptions;    // byte 1057

    // LinePhoneNumber
    const char* DataBackup;           // SpinEdit21
    const char* DataBackupItself;
    const char* ObjectId;             // Label82 over ComboBox3..ComboBox6
    const char* Protocol;             // SpinEdit20
    const char* Protocols[5];
    PhoneBitGroup NumberOptions;      // byte 598 + (n - 1)

    // LineDataCodes: the group's enable byte
    PhoneNumberedGroup ReportTo;

    // LineModem
    const char* AnswerAfter;          // SpinEdit20
    const char* Rings;
    const char* BlockNextLink;        // SpinEdit23
    const char* PanelPhoneNumber;     // Label85
    const char* AccessCode;           // Label86
    const char* Modulation;           // SpinEdit25, key "Bell"
    const char* Modulations[4];
    const char* DialType;             // SpinEdit21, key "Dial type"
    const char* DialTypes[2];
    const char* LineTone;             // SpinEdit22, key "Detect line tone"
    const char* LineTones[2];
    const char* Speaker;              // SpinEdit24, key "Speaker"
    const char* SpeakerStates[2];
    const char* CommandType;          // Label82 over ComboBox7
    const char* BitBtn1;              // modem read
    const char* BitBtn2;              // modem write
    const char* BitBtn15;             // modem clock
};

const PhonePageTexts& phonePageTexts();

} // namespace txt
