/*
 * English captions for the partition page: headers for the zone and timer assignment grids, row
 * labels, the exit time unit and eight keypad sound options.
 */
#include "text/PartitionPageTexts.h"

namespace txt {

const PartitionPageTexts& partitionPageTexts()
{
    // In Label12 and Label20, each number sits in a three-character slot: zones 1 to 24 and timers
    // 1 to 8. Keep that spacing when editing.
    static const PartitionPageTexts t{
        .Label12 = "Zone:    1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24",
        .Label20 = "Timer :  1  2  3  4  5  6  7  8",
        .Label13 = "Assigned",
        .Label14 = "InVisible",
        .Label15 = "Priority",
        .Label19 = "Bypass",
        .Label17 = "AUTO",
        .Label18 = "STAY",
        .L_T_ARM = "Arm",
        .L_T_DisArm = "DisARM",
        .Label16 = "Exit time",
        .Seconds = " sec.",
        .SoundGroup = "Activity of keypad sound signalization in partition",
        .Sound = {"Alarm_1 (Time)", "Alarm_2 (On)", "Off CHIME", "Off Exit_Time", "Off Entry_Time",
                  "Off Trouble", "Off FIRE alarm", "Off ALARM"},
    };
    return t;
}

} // namespace txt
