#pragma once

// Texts about a serial port that the program keeps open by itself.
namespace txt {

struct PortTexts {
    // the line of an open port failed; %1 is the port's number
    const char* LineLost;
};

const PortTexts& portTexts();

} // namespace txt
