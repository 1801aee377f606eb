/*
 * Converts between single-byte text and UTF-8 one character at a time. Each byte becomes a code
 * point: itself below 0x80, else the entry at byte - 0x80 of the 128-entry table. That code point
 * is then encoded as one to three UTF-8 bytes. The other direction decodes each UTF-8 character
 * and looks it up in an inverse map built once from the same table. Every decoded character or
 * rejected lead byte yields exactly one output byte.
 */
#include "platform/AnsiText.h"

#include <array>
#include <unordered_map>

namespace platform {
namespace {

// Bytes 0x80..0xFF; 0x00..0x7F are ASCII.
constexpr std::array<char16_t, 128> Upper{
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // F8
};

// Built on the first call as a function-local static, whose initialisation C++ runs only once even
// across threads; it inverts Upper, and emplace keeps the lower byte should a code point be listed
// twice.
const std::unordered_map<char32_t, char>& Reverse()
{
    static const auto map = [] {
        std::unordered_map<char32_t, char> m;
        for (int i = 0; i < 128; ++i)
            m.emplace(Upper[i], char(0x80 + i));
        return m;
    }();
    return map;
}

// Three bytes at most suffice because every code point passed in comes from AnsiToUnicode, which
// yields no more than 0xFFFF; for example 0x100 gives 0xC4 0x80.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | c >> 6);
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | c >> 12);
        out += char(0x80 | (c >> 6 & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Decodes one character at in[i] and advances i; false on a broken sequence,
// in which case i has moved past its first byte only.
bool NextUtf8(std::string_view in, std::size_t& i, char32_t& c)
{
    // Lead bytes 0x80..0xC1 (continuation bytes and overlong two-byte leads) and 0xF5..0xFF fall
    // to the final else and are rejected.
    const auto lead = static_cast<unsigned char>(in[i++]);
    int more;
    if (lead < 0x80) {
        c = lead;
        return true;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        c = lead & 0x1F;
        more = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        c = lead & 0x0F;
        more = 2;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        c = lead & 0x07;
        more = 3;
    } else {
        return false;
    }
    // j scans ahead so i moves only on success; a truncated E2 82 thus gives two '?', as the 82 is
    // then read as a lead byte of its own and rejected.
    std::size_t j = i;
    for (int n = 0; n < more; ++n, ++j) {
        if (j >= in.size())
            return false;
        const auto b = static_cast<unsigned char>(in[j]);
        if ((b & 0xC0) != 0x80)
            return false;
        c = c << 6 | (b & 0x3F);
    }
    // Rejects overlong forms (E0 80 80 decodes to 0, below 0x800), surrogates and anything past
    // 0x10FFFF (F4 90 80 80 gives 0x110000).
    const char32_t least[] = {0, 0x80, 0x800, 0x10000};
    if (c < least[more] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return false;
    i = j;
    return true;
}

} // namespace

char32_t AnsiToUnicode(unsigned char byte) { return byte < 0x80 ? byte : Upper[byte - 0x80]; }

// The output takes at least one byte per input byte, hence the reservation.
std::string Utf8FromAnsi(std::string_view ansi)
{
    std::string out;
    out.reserve(ansi.size());
    for (char b : ansi)
        AppendUtf8(out, AnsiToUnicode(static_cast<unsigned char>(b)));
    return out;
}

std::string AnsiFromUtf8(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c;
        // Four-byte characters decode, but the map holds only values of the char16_t table, so
        // they too become '?'.
        if (!NextUtf8(utf8, i, c)) {
            out += '?';
        } else if (c < 0x80) {
            out += char(c);
        } else {
            const auto found = Reverse().find(c);
            out += found != Reverse().end() ? found->second : '?';
        }
    }
    return out;
}

} // namespace platform
