#pragma once

#include <array>
#include <cstdint>

// The characters of an LCD keypad's font. Names in the keypad memory and the
// GPRS strings of the panel are 16 keypad character codes; the PC shows them
// as Windows-1250 characters.

// Entry c: the Windows-1250 byte shown for keypad code c. Codes without a
// character of their own show as 0xA4 (the currency sign).
extern const std::array<std::uint8_t, 256> KeypadCharTable;

// The Windows-1250 byte a keypad code shows as.
std::uint8_t DecodeKeypadChar(std::uint8_t code);

// The keypad code of a Windows-1250 byte: the lowest code that shows as it,
// else the byte itself, so a character the keypad lacks is stored as its own
// byte and reads back as whatever the keypad has at that code.
std::uint8_t EncodeKeypadChar(std::uint8_t ansi);
