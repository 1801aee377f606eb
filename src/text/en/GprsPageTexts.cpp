/*
 * English texts of the GPRS page and the APN editor, held in one static table that is built on the
 * first call of gprsPageTexts and then shared by every caller.
 */
#include "text/GprsPageTexts.h"

namespace txt {

const GprsPageTexts& gprsPageTexts()
{
    // Flags run bit 7 first, so "Installation LOCK (Attach)" names bit 1. FlagTabOrder makes box 3
    // the last stop in the tab order. ModemList leaves item 1 empty, and the "&&" in Save shows a
    // single ampersand.
    static const GprsPageTexts t{
        .Label183 = "IP address",
        .Label186 = "Station number",
        .Label187 = "Object number",
        .Label184 = "Source PORT",
        .Label185 = "Destination PORT",
        .FlagGroup = "  Configuration  ",
        .FlagGroupName = "GroupBox13",
        .Flags = {"Not used", "Not used", "Not used", "Not used", "Not used", "Not used",
                  "Installation LOCK (Attach)", "Not used (Confirm mode)"},
        .FlagTabOrder = {1, 2, 4, 5, 6, 7, 8, 3},
        .Label188 = "ISP connection",
        .Label189 = "Periodic connect. test  with  IP",
        .Label198 = "Repeat unconfirmed message",
        .Label200 = "ISP Restart",
        .Minutes = "min.",
        .TwelveHours = "12 hod.",
        .Times = "x",
        .Label181 = "APN name :",
        .Label182 = "APN password :",
        .Label202 = "User name :",
        .Label203 = "User password :",
        .ModemList = {"Modem:", "", "- Wavecom", "- Motorola g24", "- Sagem HILO"},
        .EditorCaptions = {"APN:  Name", "APN:  Password", "APN user:  Name", "APN user:  Password"},
        .EditorCaption = "APN:  ",
        .Cancel = "Cancel",
        .Delete = "Delete",
        .Save = "Save && Stop",
    };
    return t;
}

} // namespace txt
