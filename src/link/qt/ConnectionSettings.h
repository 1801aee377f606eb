#pragma once

#include <cstdint>
#include <functional>

class QWidget;
class TComm32;

// What the two connection dialogs share besides their port buttons.

// Runs a step that may fail on a port or the settings file; a failure is
// shown in the program's error box. True when the step ran through.
bool RunReportingErrors(QWidget* parent, const std::function<void()>& step);

// Opens a port whose number is set at the rate, with 8 data bits, no parity
// and the given stop bits (0 one, 2 two). A port that does not open is closed
// and left without a number. ECommsError passes on to the caller.
bool OpenChosenPort(TComm32& port, std::uint32_t baudRate, std::uint8_t stopBits);

// Writes to section "Communication" of the settings file; a port of -1 is
// none. Each opens the file and closes it again.
void WriteLocalSettings(int port, int speed);
void WriteModemRate(int rate);
void WriteModemPort(int port);
