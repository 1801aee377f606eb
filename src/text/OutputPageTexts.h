#pragma once

// Texts of the editor's Output page: the panel's eight programmable outputs.
namespace txt {

// A group of eight check boxes: its caption and the captions of its boxes,
// bit 7 first.
struct OutputBitGroup {
    const char* caption;
    const char* bits[8];
};

// A group whose boxes are numbered: "<prefix>1" .. "<prefix>8".
struct OutputNumberedGroup {
    const char* caption;
    const char* prefix;
};

struct OutputPageTexts {
    const char* Label53;        // function caption
    const char* Functions[17];  // Label54 by function 0..16
    const char* Label55;        // Cut-OFF time
    const char* Label57;        // trouble restore delay
    const char* Minutes;        // unit labels Label56, Label58
    const char* Seconds;
    const char* Label59;        // zone numbers over the zone strip
    OutputBitGroup Options;     // TabSheet10, byte 2
    OutputBitGroup Trouble;     // TabSheet11, byte 3
    OutputBitGroup PartitionState; // TabSheet12, byte 4
    OutputBitGroup ZoneState;   // TabSheet13, byte 5
    OutputNumberedGroup PartitionAssign; // TabSheet7, byte 9
    OutputNumberedGroup ActiveTimers;    // TabSheet8, byte 11
    OutputNumberedGroup PassiveTimers;   // TabSheet8, byte 12
};

const OutputPageTexts& outputPageTexts();

} // namespace txt
