/*
 * Converts the GPRS communicator's four 16-code strings between their keypad character codes and
 * PC text, and masks passwords for display, with a zero code as a space or as the end of the text.
 */
#include "config/GprsStrings.h"

#include "config/KeypadCharTable.h"

#include <algorithm>

std::string GprsStringText(std::span<const std::uint8_t, GprsStringSize> codes)
{
    std::string text;
    for (std::uint8_t code : codes)
        text += code == 0 ? ' ' : char(DecodeKeypadChar(code));
    return text;
}

std::string MaskedGprsString(std::span<const std::uint8_t, GprsStringSize> codes)
{
    std::string text;
    for (std::uint8_t code : codes)
        text += code == 0 ? ' ' : '*';
    return text;
}

void EncodeGprsString(std::string_view ansi, std::span<std::uint8_t, GprsStringSize> codes)
{
    // The text ends at its first space or NUL, or at 16 characters. The two-character view is
    // needed so the NUL is part of the set. For example "abc def" gives end 3.
    const std::size_t end = std::min(ansi.find_first_of(std::string_view(" \0", 2)), std::size_t(GprsStringSize));
    // The i < ansi.size() check covers a short text with no space, where end is 16; every code
    // past the text becomes zero.
    for (std::size_t i = 0; i < codes.size(); ++i)
        codes[i] = i < end && i < ansi.size() ? EncodeKeypadChar(std::uint8_t(ansi[i])) : 0;
}
