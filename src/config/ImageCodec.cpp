/*
 * Decodes and edits the image fields that the pages show. Numbers and hex codes are 16 nibbles in
 * 8 bytes, high nibble first, read through a 16-character alphabet for each kind. Masks are one or
 * three bytes shown as X and dot per bit. Index arguments are 1-based image positions, except the
 * offset that Mask24At takes.
 */
#include "config/ImageCodec.h"

#include "config/CfgImage.h"

#include <string_view>

// Nibble n shows as character n of the alphabet for the kind; any kind other than HexCode and
// ModemNumber uses the last alphabet.
const char* NumberAlphabet(int kind)
{
    switch (kind) {
    case HexCode:
        return "0123456789AbCdEF";
    case ModemNumber:
        return "0123456789..W!,@";
    default:
        return "0123456789..:-,\"";
    }
}

namespace {

// Bits are written most significant first, separated by two spaces; for example 0xA0 over 8 bits
// gives "X  .  X  .  .  .  .  .".
std::string MaskText(int mask, int bits)
{
    std::string text;
    for (int bit = bits - 1; bit >= 0; --bit) {
        text += (mask >> bit) & 1 ? 'X' : '.';
        if (bit > 0)
            text += "  ";
    }
    return text;
}

} // namespace

std::string DecodeNumber(int kind, int index)
{
    const char* alphabet = NumberAlphabet(kind);
    std::string text;
    for (int k = 0; k < 16; ++k)
        text += alphabet[NumberSign(index, k)];
    return text;
}

std::uint8_t NumberSign(int index, int k)
{
    // index is 1-based; for example index 100 and k = 3 give byte 100 of the array, low nibble.
    const std::uint8_t b = CfgImage[index - 1 + k / 2];
    return k % 2 == 0 ? b >> 4 : b & 0x0F;
}

void SetNumberSign(int index, int k, std::uint8_t nibble)
{
    std::uint8_t& b = CfgImage[index - 1 + k / 2];
    // Only the chosen nibble changes; the other half of the byte is kept.
    b = k % 2 == 0 ? std::uint8_t((b & 0x0F) | (nibble & 0x0F) << 4) : std::uint8_t((b & 0xF0) | (nibble & 0x0F));
}

std::uint8_t HexCharToNibble(char ch)
{
    // '0' and every character that is not a hex digit fall through to 0.
    if (ch >= '1' && ch <= '9')
        return std::uint8_t(ch - '0');
    if (ch >= 'a' && ch <= 'f')
        return std::uint8_t(ch - 'a' + 10);
    if (ch >= 'A' && ch <= 'F')
        return std::uint8_t(ch - 'A' + 10);
    return 0;
}

std::uint8_t CharToDigit(int kind, char ch)
{
    if (kind == HexCode)
        return HexCharToNibble(ch);
    // '0' also ends as 0, by falling through the sign lookup below.
    if (ch >= '1' && ch <= '9')
        return std::uint8_t(ch - '0');
    // Only nibble 10 is stored for a dot, although nibble 11 shows as a dot too.
    if (ch == '.')
        return 10;
    // A lower-case w is accepted for a modem number and stored as W.
    if (kind == ModemNumber && ch == 'w')
        ch = 'W';
    // the signs from nibble 12 on
    const std::string_view signs = kind == ModemNumber ? "W!,@" : ":-,\"";
    const auto at = signs.find(ch);
    // The position in the list gives nibbles 12..15; a character not in the list is stored as 0.
    return at == std::string_view::npos ? 0 : std::uint8_t(12 + at);
}

std::uint8_t StoreDigit(int index, int kind, char ch, int k)
{
    const std::uint8_t d = CharToDigit(kind, ch);
    SetNumberSign(index, k, d);
    return d;
}

void SetMask24(int index, int mask)
{
    // index is 1-based and the mask is stored big-endian; for example 0x010203 gives 01, 02, 03.
    std::uint8_t* bytes = CfgImage + index - 1;
    bytes[0] = std::uint8_t(mask >> 16);
    bytes[1] = std::uint8_t(mask >> 8);
    bytes[2] = std::uint8_t(mask);
}

// Takes a 0-based offset, unlike the 1-based index of SetMask24.
int Mask24At(int offset)
{
    const std::uint8_t* bytes = CfgImage + offset;
    return bytes[0] << 16 | bytes[1] << 8 | bytes[2];
}

std::string MaskText8(std::uint8_t mask) { return MaskText(mask, 8); }

std::string MaskText24(int mask) { return MaskText(mask, 24); }
