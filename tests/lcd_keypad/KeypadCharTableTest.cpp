/*
 * Checks the table between keypad character codes and ANSI bytes. FontCharacter writes the keypad
 * font out as Unicode: NUL at 0, ASCII at 0x20 to 0x7F, 48 national letters at 0x80 to 0xAF, ß at
 * 0xE1, and the sign ¤ for every other code. The tests compare DecodeKeypadChar and
 * KeypadCharTable with the font through platform::AnsiToUnicode. They also check that
 * EncodeKeypadChar turns typed characters back into codes.
 */
#include "config/KeypadCharTable.h"
#include "platform/AnsiText.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The keypad font as the keypad shows it, character by character.
const std::u32string NationalLetters = U"ČüéďäĎŤčěĚĹÍľĺÄÁÉžŽôöÓůÚýÖÜŠĽÝŘťáíóúňŇŮÔšřŕŔ‰§«»";

char32_t FontCharacter(int code)
{
    if (code == 0x00)
        return U'\0';
    if (code >= 0x20 && code <= 0x7F)
        return char32_t(code);
    if (code >= 0x80 && code <= 0xAF)
        return NationalLetters[std::size_t(code - 0x80)];
    if (code == 0xE1)
        return U'ß';
    return U'¤';
}

std::uint8_t AnsiOf(const char* utf8)
{
    const std::string ansi = platform::AnsiFromUtf8(utf8);
    EXPECT_EQ(ansi.size(), 1u) << utf8;
    return std::uint8_t(ansi[0]);
}

} // namespace

TEST(KeypadCharTable, EveryCodeShowsTheCharacterOfTheKeypadFont)
{
    // The 48 letters fill codes 0x80 to 0xAF, one each.
    ASSERT_EQ(NationalLetters.size(), 48u);
    std::map<std::uint8_t, int> uses;
    for (int code = 0; code < 256; ++code) {
        const std::uint8_t ansi = DecodeKeypadChar(std::uint8_t(code));
        EXPECT_EQ(platform::AnsiToUnicode(ansi), FontCharacter(code)) << "code " << code;
        EXPECT_EQ(KeypadCharTable[std::size_t(code)], ansi) << "code " << code;
        ++uses[ansi];
    }
    // Codes 0x01 to 0x1F, 0xB0 to 0xE0 and 0xE2 to 0xFF (31 + 49 + 30 = 110) all decode to byte
    // 0xA4, the sign. Every other byte comes from exactly one code.
    for (const auto& [ansi, count] : uses)
        EXPECT_EQ(count, ansi == 0xA4 ? 110 : 1) << "byte " << int(ansi);
}

TEST(KeypadCharTable, TypedCharactersStoreAsTheirKeypadCodesAndReadBack)
{
    const struct {
        const char* typed;
        std::uint8_t code;
        const char* readBack;
    } cases[] = {
        {"ß", 0xE1, "ß"}, {"‰", 0xAC, "‰"}, {"Č", 0x80, "Č"}, {"ô", 0x93, "ô"},
        {" ", 0x20, " "}, {"A", 0x41, "A"},
        {"¤", 0x01, "¤"},  // the sign of every code without a character
        {"Ą", 0xA5, "Ň"},  // not in the font: stored as its own byte
        {"ą", 0xB9, "¤"},
    };
    for (const auto& c : cases) {
        // AnsiOf turns one UTF-8 character into its single ANSI byte. Ą is not in the font and is
        // kept as its own byte 0xA5, which the font shows as Ň. ą becomes 0xB9, a code with no
        // character, so it reads back as the sign.
        const std::uint8_t code = EncodeKeypadChar(AnsiOf(c.typed));
        EXPECT_EQ(code, c.code) << c.typed;
        EXPECT_EQ(DecodeKeypadChar(code), AnsiOf(c.readBack)) << c.typed;
    }
}

TEST(KeypadCharTable, EveryCodeSurvivesAReadAndSaveUnlessItShowsAsTheSharedSign)
{
    for (int code = 0; code < 256; ++code) {
        // Every code that shows as 0xA4 saves as 0x01, the code the sign encodes to, so among them
        // only 0x01 keeps its value.
        const std::uint8_t saved = EncodeKeypadChar(DecodeKeypadChar(std::uint8_t(code)));
        const bool sign = DecodeKeypadChar(std::uint8_t(code)) == 0xA4;
        EXPECT_EQ(saved, sign ? 0x01 : code) << "code " << code;
    }
}
