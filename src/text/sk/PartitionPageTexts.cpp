/*
 * Supplies the Slovak captions of the partition page as one constant table. The table is built on
 * the first call and shared by every later caller. Its zone and timer headers space their numbers
 * three characters apart.
 */
#include "text/PartitionPageTexts.h"

namespace txt {

const PartitionPageTexts& partitionPageTexts()
{
    // Designated initializers must follow the member order declared in PartitionPageTexts, so a
    // new caption goes in its declared place; members left out take their defaults.
    static const PartitionPageTexts t{
        .Label12 = "Zóna:    1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24",
        .Label20 = "Časovač: 1  2  3  4  5  6  7  8",
        .Label13 = "Pridelená",
        .Label14 = "Nezobraz.",
        .Label15 = "Prioritná",
        .Label19 = "Izolovanie",
        .Label17 = "AUTO",
        .Label18 = "Doma",
        .L_T_ARM = "Zapnutie",
        .L_T_DisArm = "Vypnutie",
        .Label16 = "Čas odchodu",
        .Seconds = " sec.",
        .SoundGroup = " Aktivita zvukovej signalizácie na klávesnici pre skupinu ",
        .Sound = {"Alarm_1 (Čas-Time)", "Alarm_2 (Zap.-On)", "Vypnuté zvončeky (CHIME)",
                  "Vypnutý čas odchodu (Exit_Time)", "Vypnutý čas príchodu (Entry_Time)",
                  "Vypnuté poruchy (Trouble)", "Vypnutý požiarný poplach ( FIRE)",
                  "Vypnutý poplach (ALARM)"},
    };
    return t;
}

} // namespace txt
