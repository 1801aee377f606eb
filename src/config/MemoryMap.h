#pragma once

// The panel's memory map: where each field of the configuration lives in the
// image (offset = panel memory address). Pages, links and files use these
// names, never bare offsets. A family of records is addressed as
// base + size * (item - 1).
namespace mm {

constexpr int ImageSize = 16384;
constexpr int BankSize = 16384;
constexpr int BankCount = 16;
constexpr int BankDataSize = 2048;   // only the first 2048 bytes of a bank carry data
constexpr int ShortBlockSize = 2048; // what the old file formats and the modem link carry

constexpr int Zones = 24;
constexpr int Partitions = 8;
constexpr int Timers = 8;
constexpr int Outputs = 8;
constexpr int Keypads = 4;
constexpr int UserCodes = 24;

// 0..63 carry what the panel keeps there; no page edits them
constexpr int KeypadAddresses = 64; // 2 bytes, a nibble per keypad, keypad 1 high nibble of 64
constexpr int InstallCode = 66;     // 2 bytes BCD
constexpr int MasterCode = 68;      // 2 bytes BCD
constexpr int SystemOptions = 70;

// partition zone masks, 3 bytes each, at base + 3(p-1)
constexpr int ZoneMaskSize = 3;
constexpr int PartitionAssignedZones = 71;
constexpr int PartitionInvisibleZones = 95;
constexpr int PartitionAutoBypassZones = 271;
constexpr int PartitionStayBypassZones = 295;
constexpr int PartitionPriorityZones = 319;

constexpr int KeypadRecords = 119;  // + 3(k-1): partition, GoTo bits, options
constexpr int KeypadRecordSize = 3;
namespace keypad {                  // bytes of a keypad record
constexpr int Partition = 0;        // assigned partition 1..8
constexpr int GoTo = 1;             // partitions it may switch to, partition 1 = bit 7
constexpr int Options = 2;
} // namespace keypad
// 131..142 are not edited
constexpr int PartitionSoundOptions = 143; // + (p-1)

// zone tables, one byte per zone at base + (z-1)
constexpr int ZoneSensitivity = 151;
constexpr int ZoneWiring = 175;
constexpr int ZoneFunction = 199;
constexpr int ZoneOptions = 223;
constexpr int ZoneDelay = 247;
constexpr int ZoneDualAlarmTime = 1081;

constexpr int OutputRecords = 343;  // + 13(o-1)
constexpr int OutputRecordSize = 13;
namespace output {                  // bytes of an output record
constexpr int Function = 0;
constexpr int CutOffTime = 1;       // minutes or seconds by an option bit
constexpr int Options = 2;
constexpr int Troubles = 3;
constexpr int PartitionStates = 4;
constexpr int ZoneStates = 5;
constexpr int ZoneMask = 6;         // 3 bytes
constexpr int Partitions = 9;
constexpr int RestoreDelay = 10;    // minutes or seconds by an option bit
constexpr int ActiveTimers = 11;
constexpr int PassiveTimers = 12;
} // namespace output

constexpr int PartitionExitTime = 447; // + (p-1)
constexpr int EntryTime = 455;
constexpr int KeypadAlarmTime = 456;
constexpr int ZoneRestoreDelay = 457;
constexpr int KeypadPowerRestoreTime = 458;
constexpr int KeypadTamperSensitivity = 459;
constexpr int KeypadAddressSensitivity = 460;

constexpr int TimerRecords = 461;   // + 4(t-1): on hour, on minute, off hour, off minute
constexpr int TimerRecordSize = 4;
namespace timer {                   // bytes of a timer record
constexpr int OnHour = 0;
constexpr int OnMinute = 1;
constexpr int OffHour = 2;
constexpr int OffMinute = 3;
} // namespace timer
constexpr int PartitionArmTimers = 493;    // + 2(p-1)
constexpr int PartitionDisarmTimers = 494; // + 2(p-1)
constexpr int PartitionTimerMasksSize = 2; // the arm and the disarm mask of a partition

constexpr int UartProtocol = 509;
constexpr int UartSpeedIndex = 510;
constexpr int GsmOptions = 511;

// telephone dialler
constexpr int LineParameters = 512;       // option bits
constexpr int HandShakeWait = 513;
constexpr int DelayBetweenDial = 514;
constexpr int VoiceErrorRepeats = 515;
constexpr int VoiceMessageStart = 516;
constexpr int VoiceMessageRepeats = 517;
constexpr int PhoneNumbers = 8;           // voice numbers, and data numbers
constexpr int VoiceCallPartitions = 518;  // 518..525
constexpr int VoiceNumbers = 526;         // + 8(n-1)
constexpr int DataProtocols = 590;        // 590..597
constexpr int DataOptions = 598;          // 598..605
constexpr int DataNumbers = 606;          // + 8(n-1)
constexpr int PhoneNumberSize = 8;        // 16 nibbles

// monitoring-station event codes: one byte per event, the groups one after the
// other from 670, around the two modem fields that lie among them
constexpr int EventCodes = 670;
constexpr int RemoteAccessCode = 886;     // 8 bytes, 16 hexadecimal nibbles
constexpr int PanelPhoneNumber = 918;     // 8 bytes, the number the PC modem dials
constexpr int EventCodesEnd = 982;        // first byte after the event codes
constexpr int VoiceBackupNumbers = 982;   // 982..989
constexpr int PacketMessages = 990;
constexpr int ErrorCalls = 991;
constexpr int MessageRepeats = 992;
constexpr int ObjectIds = 993;            // 2 bytes per data number, 993..1008
constexpr int ObjectIdSize = 2;           // 4 hexadecimal nibbles
constexpr int MinuteTestPeriod = 1009;
constexpr int DailyTestHour = 1010;
constexpr int DailyTestMinute = 1011;
constexpr int VoiceMessageTime = 1012;
constexpr int KeypadReturnTime = 1013;
constexpr int ModemRings = 1014;
constexpr int ModemBlockingMinutes = 1015;
constexpr int RtcCorrection = 1016;

constexpr int RadioArea = 1017;           // 1017..1056
constexpr int RadioAreaEnd = 1057;
constexpr int RadioInputMasks = 1017;     // + 3(i-1), i = 1..8
constexpr int RadioInputs = 8;
constexpr int RadioOptions = 1041;        // 8 bits
constexpr int RadioPcoAddress = 1042;     // the monitoring station
constexpr int RadioBackupPcoAddress = 1043;
constexpr int RadioRepeaters = 1044;      // two bytes per repeater R1..R4, 1044..1051
constexpr int RadioRepeaterEnable = 1052; // R1 = bit 7
constexpr int RadioObjectNumber = 1053;
constexpr int RadioTestInterval = 1054;   // minutes
constexpr int RadioAnswers = 1055;        // answers to a query
constexpr int RadioMessageRepeats = 1056;

constexpr int DataCallOptions = 1057;
constexpr int PhoneEnable = 1058;         // one byte per event group, 1058..1072: number 1 = bit 7
constexpr int DataBackupNumbers = 1073;   // 1073..1080

constexpr int GsmDisableTime = 1105;
constexpr int GprsTimes = 1106;           // 1106..1109

constexpr int UserCodeRecords = 1110;     // + 7(u-1)
constexpr int UserCodeRecordSize = 7;
namespace usercode {                      // bytes of a user-code record
constexpr int Digits12 = 0;               // BCD, 0xF an absent digit
constexpr int Digits34 = 1;
constexpr int Digits56 = 2;
constexpr int ArmPartitions = 3;
constexpr int DisarmPartitions = 4;
constexpr int Outputs = 5;
constexpr int Options = 6;
} // namespace usercode

constexpr int JournalStartIndex = 1278;   // oldest record
constexpr int JournalEndIndex = 1279;     // one past the newest
constexpr int JournalRecords = 1280;      // 192 records of 4 bytes
constexpr int JournalRecordCount = 192;
constexpr int JournalRecordSize = 4;
constexpr int JournalEnd = 2048;

constexpr int GprsArea = 2048;            // 2048..2239 as a whole
constexpr int GprsRecords = 2048;         // + 16(n-1)
constexpr int GprsRecordSize = 16;
constexpr int GprsRecordCount = 8;
constexpr int ApnName = 2176;
constexpr int ApnPassword = 2192;
constexpr int ApnUserName = 2208;
constexpr int ApnUserPassword = 2224;
constexpr int GprsAreaEnd = 2240;         // first byte after the GPRS area

// name banks of the LCD keypads
constexpr int KeypadNames = 0;            // 64 names of 16 bytes
constexpr int KeypadNameSize = 16;
constexpr int KeypadLanguageAddress = 2046;
constexpr int KeypadLightSound = 2047;

} // namespace mm
