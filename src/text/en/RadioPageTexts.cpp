/*
 * English captions for the radio page: object and station numbers, periodic test, answer and
 * repeat settings, eight radio options, four repeater routes with their enable options, and the
 * header of the alarm input grid.
 */
#include "text/RadioPageTexts.h"

namespace txt {

const RadioPageTexts& radioPageTexts()
{
    // Options and RepeaterEnable each pair a caption with eight items, and unused slots hold "-
    // not used". ZoneHeader spaces zones 1 to 24 three characters apart, as on the partition page.
    static const RadioPageTexts t{
        .ObjectNumber = "Object number:",
        .PcoAddress = "Station number:",
        .BackupPcoAddress = "Backup Station:",
        .PeriodicTest = "Send Periodic_Test every",
        .Answers = "Send Interrogate answer",
        .MessageRepeats = "Send Message code",
        .Minutes = "min.",
        .Times = "x",
        .Options = {"Radio parameters",
                    {"Enable communication", "Use BackUp station", "Disable TX", "Enable BackUp control",
                     "Enable Remote Control for: Enable communication", "- not used",
                     "Enable Remote Control for: Disable TX", "Enable module KZ-VIN (not IP communicator)"}},
        .Repeaters = {"R1: (Object->R1->Station)", "R2: (Object->R2->Station)", "R3: (Object->R3->Station)",
                      "R4: (Object->R4->Station)"},
        .RepeaterEnable = {"Individual repeater activity control",
                           {"Enable Repeater_R1   (PCO=>Obj.: 0.4s)", "Enable Repeater_R2   (PCO=>Obj.: 0.4s)",
                            "Enable Repeater_R3   (PCO=>Obj.: 0.4s)", "Enable Repeater_R4   (PCO=>Obj.: 1.2s)",
                            "- not used", "- not used", "- not used", "- not used"}},
        .ZoneHeader = "Zone:    1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24",
        .Input = "Input ",
    };
    return t;
}

} // namespace txt
