#pragma once

// Texts of the editor's Radio page: the radio module's options, its four
// repeaters and the zone masks of its eight alarm inputs.
namespace txt {

// The eight check boxes of the group RB on a sub-tab: its caption and the
// captions of rb1..rb8, bit 7 first.
struct RadioBitGroup {
    const char* caption;
    const char* bits[8];
};

struct RadioPageTexts {
    // options sub-tab: the captions of SpinEdit29..SpinEdit34
    const char* ObjectNumber;
    const char* PcoAddress;
    const char* BackupPcoAddress;
    const char* PeriodicTest;
    const char* Answers;
    const char* MessageRepeats;
    const char* Minutes;         // unit of the periodic test
    const char* Times;           // unit of the two counts
    RadioBitGroup Options;       // byte 1041
    // repeater sub-tab
    const char* Repeaters[4];    // the block captions of R1..R4
    RadioBitGroup RepeaterEnable; // byte 1052
    // alarm-input sub-tab
    const char* ZoneHeader;      // zone numbers over the mark rows
    const char* Input;           // row caption, followed by the input number
};

const RadioPageTexts& radioPageTexts();

} // namespace txt
