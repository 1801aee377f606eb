#pragma once

#include <cstdint>

// The local link's speeds and the period of Timer1, the engine's tick, that
// gives the panel time to answer one request at each speed.
struct LocalSpeed {
    std::uint32_t baudRate;
    int timer1Interval; // ms
};
constexpr LocalSpeed LocalSpeeds[5] = {{300, 2000}, {600, 1500}, {1200, 800}, {2400, 400}, {4800, 200}};

// The tick when no port is open.
constexpr int IdleTimer1Interval = 200;

// The item of a speed; any rate not in the table counts as 4800.
int LocalSpeedItem(std::uint32_t baudRate);
bool IsLocalSpeed(int baudRate);

// The rates of the modem port, in the order of the modem dialog's list.
constexpr int BaudRateTable[13] = {110, 300, 600, 1200, 2400, 4800, 9600, 14400,
                                   19200, 38400, 56000, 57600, 115200};
bool IsModemRate(int baudRate);
