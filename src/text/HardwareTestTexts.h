#pragma once

// Texts of the hardware-test page " Test Ústredne ". The sequence's own
// status and result texts are the same in both editions and live with it.
namespace txt {

struct HardwareTestTexts {
    const char* GroupBox1;
    // the 14 test boxes, in the order the tests run
    const char* BoxCaptions[14];
    const char* Button6;
    const char* Button8;
    const char* Button7Start;
    const char* Button7Stop;
    // after a completed run, in both editions
    const char* Button7Done;
    // a result label before its test has reported
    const char* NoResult;
};

const HardwareTestTexts& hardwareTestTexts();

} // namespace txt
