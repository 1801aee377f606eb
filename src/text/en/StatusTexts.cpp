/*
 * English wording for the status page: link state lines, group captions, partition state words
 * with their exit, entry and duress suffixes, zone and output legends, and one caption for each
 * trouble indicator.
 */
#include "text/StatusTexts.h"

namespace txt {

const StatusTexts& statusTexts()
{
    // TroubleCaptions holds 33 entries in a fixed order. The first four are power, battery, GPRS
    // and time/date. Then come eight voice lines, four address entries and four tamper entries.
    // Five items follow, from Data Dial to LVM, and the list ends with eight outputs.
    static const StatusTexts t{
        .OnLine = "Local communication: OnLine mode - OK",
        .LinkError = "Local communication: ERROR !",

        .PartGroup = "  Partition  ",
        .ZoneGroup = "  Zone  ",
        .TroubleGroup = "  Trouble  ",
        .OutputGroup = "  Output  ",

        .Disarmed = "DisARM",
        .Duress = "  (: Duress code !)",
        .Armed = "ARM",
        .ExitTime = "  (<- exit time)",
        .EntryTime = "  (-> entry time)",

        .ZoneLegend = {"Short", "Normal", "Violation", "Tamper"},
        .OutputLegend = {"Active", "Pasive"},

        .TroubleCaptions = {
            "~230/16 V", "Battery", "GPRS", "Time/Date",
            "Tl.1 (voice)", "Tl.2 (voice)", "Tl.3 (voice)", "Tl.4 (voice)",
            "Tl.5 (voice)", "Tl.6 (voice)", "Tl.7 (voice)", "Tl.8 (voice)",
            "Addr. Kl. 1", "Addr. Kl. 2", "Addr. Kl. 3", "Addr. Kl. 4",
            "TAMP. Kl. 1", "TAMP. Kl. 2", "TAMP. Kl. 3", "TAMP. Kl. 4",
            "Data Dial", "Handshake", "Kissoff", "Buffer > 90%", "LVM",
            "Output 1", "Output 2", "Output 3", "Output 4",
            "Output 5", "Output 6", "Output 7", "Output 8",
        },
    };
    return t;
}

} // namespace txt
