/*
 * English wording for the main window: the warnings about a second running copy, title strings,
 * menu entries, tab captions, group captions and the item lists of the command combo boxes. A '&'
 * in a menu caption marks the letter used as its keyboard mnemonic.
 */
#include "text/MainTexts.h"

namespace txt {

// The table is built once, on the first call. Every call returns a reference to that same static
// object, so a caller may keep the reference for the rest of the run.
const MainTexts& mainTexts()
{
    // LockNotMade keeps the placeholders %1 and %2 for the caller to fill, so a translation must
    // keep both of them. The lists have fixed sizes. ComboBox1Items has five entries, and
    // ComboBox8Items repeats only the first three. SpeedButtonHints has four entries. ObjectLabels
    // has thirteen: four named fields, then #1 to #9. The Slovak table uses the same counts and
    // the same order.
    static const MainTexts t{
        .AnotherCopyRunning = "Another copy is running !",
        .LockNotMade = "The lock that keeps a second copy from running cannot be made: %1 (%2). "
                       "The program runs on without it.",
        .ApplicationTitle = "VELOR",
        .TitlePrefix = "VELOR  =Version  13.2= :   ",
        .ManualError = "Can't open \"velor_en.pdf\" file !",

        .FileMenu = "&File",
        .Loa1 = "&Load ...",
        .Save2 = "&Save ...",
        .Exit2 = "&Exit",
        .ModeMenu = "&Mode",
        .Connection1 = "Up/Down Load",
        .Test1 = "Test",
        .OptionsMenu = "&Options",
        .LocalCfg = "&Local ...",
        .ModemCfg = "&Modem ...",
        .UserMenu = "&User",
        .Registration = "&Registration  ...",
        .UserCfg = "&Configuration",
        .HelpMenu = "&Help",
        .Manul1 = "Manual ...",
        .About1 = "&About",
        .N4 = "?",

        .TabSheet1 = " Test CENTRALE ",
        .TabSheet4 = " Centrale ",
        .TabSheet5 = " LCD Keypad ",
        .TabSheet14 = "Object",
        .TabSheet15 = " Status  ",

        .Zone = "  Zone  ",
        .Partition = "  Partition  ",
        .Output = "  Output  ",
        .Timer = "  Timer  ",
        .System = "  System  ",
        .Keypad = "  Keypad  ",
        .UserCode = "  User code  ",
        .UART = "  UART  ",
        .GPRS = "GPRS",
        .Phone = "  Phone line   ",
        .Radio = "  Radio  ",
        .Journal = "  Journal   ",

        .TabSheet10 = "  Option  ",
        .TabSheet11 = "  Trouble  ",
        .TabSheet12 = "  Partition state  ",
        .TabSheet13 = "  Zone state  ",
        .TabSheet6 = "  Zone assign  ",
        .TabSheet7 = "   Partition assign   ",
        .TabSheet8 = "  Timer  ",

        .LineOptions = "  Option  ",
        .LineVoiceCall = "  Voice call  ",
        .LineDataCall = "  Data parameters  ",
        .LinePhoneNumber = "  Data call  ",
        .LineDataCodes = "  Codes  ",
        .LineModem = "  Modem  ",

        .RadioOption = "  Option  ",
        .RadioRepeater = "  Repeater  ",
        .RadioInput = "  Alarm Inputs  ",

        .Names = " Name ",
        .ZoneName = "  Zone  ",
        .PartName = "  Partition  ",
        .OutName = "  Output  ",
        .UserName = "  User  ",
        .Options = " Option ",
        .Func = " Function ",

        .Label8 = "Number :",

        .ComboBox1Items = {"Communication", "Read actual configuration", "Write new configuration",
                           "Time/Date setup", "Journal actualization"},
        .SpeedButtonHints = {"Set Time & Date", "Read configuration", "Save configuration", "Read journal"},

        .Label106 = "Local:",
        .ComboBox8Items = {"Communication", "Read actual configuration", "Write new configuration"},

        .ObjectLabels = {"Identification", "Address", "Phone", "Contact", "#1", "#2", "#3", "#4", "#5",
                         "#6", "#7", "#8", "#9"},
    };
    return t;
}

} // namespace txt
