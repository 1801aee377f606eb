#pragma once

// Texts of the editor's Zone page.
namespace txt {

struct ZonePageTexts {
    const char* Label1; // sensitivity
    const char* Label2; // wiring type
    const char* Label3; // function
    const char* Label4; // delay
    const char* Label37; // dual alarm
    const char* Label6;  // sensitivity factor before its value
    const char* Seconds;
    const char* NoSensitivity; // an empty sensitivity field
    const char* DualAlarmUnused;
    const char* Wiring[9];   // by wiring value 0..8
    const char* Function[9]; // by function value 0..8
    const char* GroupBox1;
    const char* Options[8];  // CheckBox1..CheckBox8, bit 7 first
};

const ZonePageTexts& zonePageTexts();

} // namespace txt
