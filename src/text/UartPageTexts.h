#pragma once

// Texts of the editor's UART page: the panel's serial port to a GSM or GPRS module.
namespace txt {

struct UartPageTexts {
    const char* Label62;      // protocol
    const char* Protocols[4]; // Label63 by protocol 0..3
    const char* Label65;      // speed
    const char* Speeds[6];    // Label64 by speed index 0..5
    const char* Label179;     // GSM disable time
    const char* Label180;     // its unit
    const char* UART_Option;
    const char* GsmOptions[8];// UART_1..UART_8, bit 7 first
};

const UartPageTexts& uartPageTexts();

} // namespace txt
