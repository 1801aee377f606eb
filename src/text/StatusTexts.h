#pragma once

// Texts of the status tab " Stav ": its group boxes and legends, the trouble
// boxes, the partition states and the status view's status-bar texts.
namespace txt {

struct StatusTexts {
    const char* OnLine;
    const char* LinkError;

    // group boxes
    const char* PartGroup;
    const char* ZoneGroup;
    const char* TroubleGroup;
    const char* OutputGroup;

    // partition labels: "p - " followed by the state and its flags
    const char* Disarmed;
    const char* Duress;
    const char* Armed;
    const char* ExitTime;
    const char* EntryTime;

    // legends: short, normal, violation, tamper; active, passive
    const char* ZoneLegend[4];
    const char* OutputLegend[2];

    // the 33 trouble boxes, in the order of TroubleBoxes
    const char* TroubleCaptions[33];
};

const StatusTexts& statusTexts();

} // namespace txt
