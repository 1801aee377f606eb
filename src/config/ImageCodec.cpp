#include "config/ImageCodec.h"

#include "config/CfgImage.h"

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
    const std::uint8_t* bytes = CfgImage + index - 1;
    std::string text;
    for (int k = 0; k < 16; ++k) {
        const std::uint8_t b = bytes[k / 2];
        text += alphabet[k % 2 == 0 ? b >> 4 : b & 0x0F];
    }
    return text;
}

void SetMask24(int index, int mask)
{
    std::uint8_t* bytes = CfgImage + index - 1;
    bytes[0] = std::uint8_t(mask >> 16);
    bytes[1] = std::uint8_t(mask >> 8);
    bytes[2] = std::uint8_t(mask);
}

int Mask24At(int offset)
{
    const std::uint8_t* bytes = CfgImage + offset;
    return bytes[0] << 16 | bytes[1] << 8 | bytes[2];
}

std::string MaskText8(std::uint8_t mask) { return MaskText(mask, 8); }

std::string MaskText24(int mask) { return MaskText(mask, 24); }
