#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The four strings of the GPRS communicator (APN name and password, user name
// and password): 16 keypad character codes each, a zero code ending the text
// and filling the rest. On the PC they are Windows-1250 texts.

constexpr int GprsStringSize = 16;

// The 16 characters a string shows: a space for each zero code, else the
// keypad character table's entry of the code.
std::string GprsStringText(std::span<const std::uint8_t, GprsStringSize> codes);

// A password as the page shows it: an asterisk for each code that is not zero,
// a space for each zero.
std::string MaskedGprsString(std::span<const std::uint8_t, GprsStringSize> codes);

// The codes an edited text is stored as: the text up to its first space or
// zero character (at most 16 characters), each character as its keypad code,
// then zero codes up to 16. An empty text, or one that begins with a space,
// stores 16 zero codes.
void EncodeGprsString(std::string_view ansi, std::span<std::uint8_t, GprsStringSize> codes);
