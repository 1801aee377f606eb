#pragma once

#include <array>
#include <cstdint>

// The panel's built-in hardware tests, in the order a run takes them: the bus
// test before the journal is cleared, the factory default always last. Their
// texts are the same in both editions.
struct HardwareTestStep {
    int step;               // LinkStep of the test
    const char* box;        // its check box on the test page
    const char* statusText; // panel 0 while it runs
    std::uint8_t command;   // the request that starts it; the test number is command - 0x52
    const char* label;      // its result label
};
extern const std::array<HardwareTestStep, 14> HardwareTestSteps;

constexpr int HardwareTestIdle = 0;     // LinkStep between runs
constexpr int HardwareTestFirst = 10;   // LinkStep that starts a run
constexpr int HardwareTestFinish = 1000;

// The step after the test at `index`: the next test, or the finish.
int NextHardwareTestStep(std::size_t index);
