#pragma once

// Texts of the editor's Partition page.
namespace txt {

struct PartitionPageTexts {
    const char* Label12; // header of the zone rows, the numbers over the marks
    const char* Label20; // header of the timer rows
    const char* Label13; // assigned
    const char* Label14; // invisible
    const char* Label15; // priority
    const char* Label19; // bypass, over the two rows below
    const char* Label17; // AUTO bypass
    const char* Label18; // STAY bypass
    const char* L_T_ARM;
    const char* L_T_DisArm;
    const char* Label16; // exit time
    const char* Seconds;
    const char* SoundGroup;
    const char* Sound[8]; // CheckBox9..CheckBox16, bit 7 first
};

const PartitionPageTexts& partitionPageTexts();

} // namespace txt
