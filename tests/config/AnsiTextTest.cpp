/*
 * Tests the conversion between Windows-1250 bytes and UTF-8. Every byte from 1 to 255 is checked
 * against the system iconv converter for CP1250, except five bytes that must map to the code point
 * of the same value. All 256 bytes must come back unchanged through a round trip. Characters
 * outside the code page become question marks: one '?' for a whole valid character, but one for
 * each byte of a cut-short, overlong or surrogate sequence.
 */
#include "platform/AnsiText.h"

#include <gtest/gtest.h>

#include <iconv.h>

using namespace platform;

namespace {

bool Unassigned(int b) { return b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98; }

// Converts a single byte on its own; a byte iconv refuses yields an empty string, which our
// conversion must then also produce.
std::string SystemConversion(iconv_t cd, char byte)
{
    char in[1] = {byte};
    char out[8];
    char* inp = in;
    char* outp = out;
    std::size_t inLeft = 1, outLeft = sizeof out;
    if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == std::size_t(-1))
        return "";
    // Everything iconv wrote lies between out and the advanced outp.
    return std::string(out, outp);
}

} // namespace

TEST(AnsiText, TableAgreesWithTheSystemConverter)
{
    const iconv_t cd = iconv_open("UTF-8", "CP1250");
    ASSERT_NE(cd, iconv_t(-1));
    for (int b = 1; b < 256; ++b) {
        const std::string ours = Utf8FromAnsi(std::string(1, char(b)));
        if (Unassigned(b)) {
            // For these bytes iconv is not consulted; 0x81, for example, must become U+0081.
            EXPECT_EQ(AnsiToUnicode(std::uint8_t(b)), char32_t(b)) << b;
        } else {
            EXPECT_EQ(ours, SystemConversion(cd, char(b))) << "byte " << b;
        }
    }
    iconv_close(cd);
}

TEST(AnsiText, EveryByteSurvivesARoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    // Byte 0 and the five bytes without a code-page character are included, so the two directions
    // must be exact inverses over the whole byte range.
    EXPECT_EQ(AnsiFromUtf8(Utf8FromAnsi(all)), all);
}

TEST(AnsiText, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    struct Case {
        const char* utf8;
        const char* ansi;
    };
    for (const Case& c : {Case{"Ľubovoľný Žltý kôň €", "\xBC" "ubovo\xBE" "n\xFD \x8E" "lt\xFD k\xF4\xF2 \x80"},
                          Case{"日本", "??"},
                          Case{"a😀b", "a?b"},
                          Case{"\xC3", "?"},           // cut short
                          Case{"\xC0\xAFx", "??x"},    // overlong
                          Case{"\xED\xA0\x80", "???"}, // surrogate
                          Case{"\xE2\x82" "A", "??A"}}) {
        EXPECT_EQ(AnsiFromUtf8(c.utf8), c.ansi) << c.utf8;
    }
}

