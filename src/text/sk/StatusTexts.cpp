/*
 * Holds the Slovak texts of the status tab: the link state lines, the group titles, the armed and
 * disarmed words with their suffixes, and the zone, output and trouble legends. The table is built
 * once on the first call.
 */
#include "text/StatusTexts.h"

namespace txt {

const StatusTexts& statusTexts()
{
    // TroubleCaptions lists 33 captions, so the array declared for it in the header must hold at
    // least 33, or the build fails.
    static const StatusTexts t{
        .OnLine = "Komunikácia s ústredňou: Režim sledovania (OnLine)",
        .LinkError = "Lokálna komunikácia s ústredňou: CHYBA !",

        .PartGroup = "  Skupina  ",
        .ZoneGroup = "  Zóna  ",
        .TroubleGroup = "  Poruchy  ",
        .OutputGroup = "  Výstup  ",

        .Disarmed = "Nechráni",
        .Duress = "  (: Nátlakový kód !)",
        .Armed = "Chráni",
        .ExitTime = "  (<- odchodový čas)",
        .EntryTime = "  (-> príchodový čas)",

        .ZoneLegend = {"Skrat", "Norma", "Narušenie", "Tamper"},
        .OutputLegend = {"Aktívny", "Pasívny"},

        .TroubleCaptions = {
            "~230/16 V", "Akumulátor", "GPRS", "Čas/Dátum",
            "Tlf. 1 (hlas)", "Tlf. 2 (hlas)", "Tlf. 3 (hlas)", "Tlf. 4 (hlas)",
            "Tlf. 5 (hlas)", "Tlf. 6 (hlas)", "Tlf. 7 (hlas)", "Tlf. 8 (hlas)",
            "Adr. Kl. 1", "Adr. Kl. 2", "Adr. Kl. 3", "Adr. Kl. 4",
            "TAMP. Kl. 1", "TAMP. Kl. 2", "TAMP. Kl. 3", "TAMP. Kl. 4",
            "Data Dial", "Handshake", "Kissoff", "Buffer > 90%", "LVM",
            "Výstup 1", "Výstup 2", "Výstup 3", "Výstup 4",
            "Výstup 5", "Výstup 6", "Výstup 7", "Výstup 8",
        },
    };
    return t;
}

} // namespace txt
