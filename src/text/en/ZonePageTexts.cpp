/*
 * English captions for the zone page: the sensitivity, type, function, delay and dual alarm
 * labels, the wiring and function choices, and eight zone options.
 */
#include "text/ZonePageTexts.h"

namespace txt {

const ZonePageTexts& zonePageTexts()
{
    // Label6 is "x 0.032 = ". NoSensitivity has the form of a time in seconds with its digits
    // replaced by '?'. Wiring has nine entries numbered 0 to 8, and entry 6 is "Not used";
    // Function also has nine entries.
    static const ZonePageTexts t{
        .Label1 = "Sensitivity",
        .Label2 = "Type",
        .Label3 = "Function",
        .Label4 = "Delay",
        .Label37 = "Dual ALARM",
        .Label6 = "x 0.032 = ",
        .Seconds = " sec.",
        .NoSensitivity = "?.??? sec.",
        .DualAlarmUnused = "Not used",
        .Wiring = {"0 = NC", "1 = NO", "2 = 1EOL, NC", "3 = 1EOL, NO", "4 = 2EOL, NC", "5 = 2EOL, NO",
                   "6 = Not used", "7 = 3EOL, NC", "8 = 3EOL, NO"},
        .Function = {"Entry / Exit", "Delay", "Day / Night", "Interior delay", "Instant", "24 hour",
                     "FIRE", "Pulse - ARM / DisARM", "Latch - ARM / DisARM"},
        .GroupBox1 = " Parameter ",
        .Options = {"Chime", "Alarm after EXIT time", "Power Up delay 2 minute's",
                    "OFF keypad alarm sound", "Ignore RESTORE", "Disable bypass", "Delayed RESTORE",
                    "ALL partition ARM type"},
    };
    return t;
}

} // namespace txt
