#pragma once

// Texts of the editor's User-code page: the panel's 24 user codes.
namespace txt {

struct UserCodePageTexts {
    const char* Label60;        // between digits 4 and 5
    const char* Label61;        // a code refused as another user's
    const char* DelUserCode;
    const char* GroupBox11;     // partitions the code may arm
    const char* GroupBox12;     // partitions the code may disarm
    const char* GroupBox10;     // outputs the code may control
    const char* GroupBox8;      // code options
    const char* CodeOptions[8]; // C_1..C_8, bit 7 first
};

const UserCodePageTexts& userCodePageTexts();

} // namespace txt
