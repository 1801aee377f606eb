#pragma once

// Texts of the editor's Keypad page: the panel's settings for its four keypads.
namespace txt {

struct KeypadPageTexts {
    const char* Label45;   // assigned partition
    const char* Label46;   // bus address
    const char* GroupBox5; // partitions the keypad may switch to
    const char* GoTo[8];   // CheckBox25..28, CheckBox40..43
    const char* GroupBox6; // keypad options
    const char* Options[8];// CheckBox29..36, bit 7 first
    const char* GroupBox7; // times shared by all keypads
    const char* Label47;
    const char* Label48;
    const char* Label49;
};

const KeypadPageTexts& keypadPageTexts();

} // namespace txt
