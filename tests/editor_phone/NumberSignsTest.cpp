/*
 * Tests the number codec: how a character typed for a number of a given kind maps to the nibble it
 * stores, and how signs are written into and read back from the image. It also checks where each
 * event's code byte lies and which class digit it has. Each fixture test starts from a zeroed
 * CfgImage.
 */
#include "config/CfgImage.h"
#include "config/EventCodes.h"
#include "config/ImageCodec.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <set>
#include <string>

namespace {

struct NumberSigns : ::testing::Test {
    void SetUp() override { std::memset(CfgImage, 0, sizeof CfgImage); }
};

// Every sign of an alphabet stores the nibble it shows, but the second dot of
// a dialled number: no key stores 11 there.
TEST_F(NumberSigns, EverySignOfAnAlphabetStoresItsOwnNibble)
{
    for (int kind : {0, 1, 2, 3}) {
        const std::string alphabet = NumberAlphabet(kind);
        for (int v = 0; v < 16; ++v) {
            // For every kind but HexCode, sign 11 is the second dot, and it stores 10, the nibble
            // of the first dot.
            const int expected = kind != HexCode && v == 11 ? 10 : v;
            EXPECT_EQ(CharToDigit(kind, alphabet[v]), expected) << "kind " << kind << " sign " << v;
        }
    }
}

TEST_F(NumberSigns, OtherCharactersAndTheSecondCaseOfLetters)
{
    struct {
        int kind;
        const char* chars;
        int nibble;
    } cases[] = {
        {HexCode, "a", 10},     {HexCode, "B", 11},     {HexCode, "c", 12},  {HexCode, "D", 13},
        {HexCode, "e", 14},     {HexCode, "f", 15},     {HexCode, "0xgG.:W\" -", 0},
        {ModemNumber, "w", 12}, {ModemNumber, "W", 12}, {ModemNumber, "0:-\"ax", 0},
        {PanelNumber, "0W!@wax", 0}, {7, "W!@", 0},     {7, ":", 12},
    };
    for (const auto& c : cases)
        for (const char* ch = c.chars; *ch; ++ch)
            EXPECT_EQ(CharToDigit(c.kind, *ch), c.nibble) << "kind " << c.kind << " '" << *ch << "'";
    // A zero character and a byte above 0x7F match no sign, and both store 0.
    EXPECT_EQ(CharToDigit(HexCode, '\0'), 0);
    EXPECT_EQ(CharToDigit(PanelNumber, char(0xE1)), 0);
}

TEST_F(NumberSigns, HexCharToNibbleTakesEitherCase)
{
    const std::string digits = "0123456789abcdef";
    for (int v = 0; v < 16; ++v) {
        EXPECT_EQ(HexCharToNibble(digits[v]), v);
        EXPECT_EQ(HexCharToNibble(char(std::toupper(digits[v]))), v);
    }
    for (char ch : std::string("gGxX .:-\"W"))
        EXPECT_EQ(HexCharToNibble(ch), 0) << ch;
}

// A sign replaces its own nibble and no other bit of the image.
TEST_F(NumberSigns, StoreDigitTouchesOnlyItsNibble)
{
    // StoreDigit takes a one-based index, so VoiceNumbers + 1 addresses the number whose bytes
    // start at VoiceNumbers.
    const int index = mm::VoiceNumbers + 1;
    for (int k : {0, 1, 6, 15}) {
        std::memset(CfgImage, 0xA5, sizeof CfgImage);
        EXPECT_EQ(StoreDigit(index, PanelNumber, '3', k), 3);
        for (int i = 0; i < mm::ImageSize; ++i) {
            // Sign k lives in byte k / 2: an even k in the high nibble, an odd k in the low one.
            // Starting from 0xA5, sign 6 turns byte +3 into 0x35 and sign 15 turns byte +7 into
            // 0xA3.
            const int byte = mm::VoiceNumbers + k / 2;
            const int expected = i != byte ? 0xA5 : k % 2 == 0 ? 0x35 : 0xA3;
            ASSERT_EQ(CfgImage[i], expected) << "sign " << k << " byte " << i;
        }
        EXPECT_EQ(NumberSign(index, k), 3);
    }
}

// The code bytes of the 296 events fill 670..981 but for the remote access
// code and the panel's own number; each group has its own enable byte.
TEST(EventCodeTable, CodeBytesStepOverTheModemFields)
{
    std::set<int> codes;
    for (int g = 0; g < events::Groups; ++g) {
        const auto& group = events::EventCodeTable()[g];
        EXPECT_EQ(group.enableByte, 1058 + g);
        for (int c = 0; c < group.events; ++c)
            EXPECT_TRUE(codes.insert(events::CodeByte(g, c)).second);
    }
    std::set<int> expected;
    // 670..981 spans 312 bytes. Leaving out 886..893 and 918..925 leaves 296, one per event.
    for (int b = 670; b < 982; ++b)
        if (b < 886 || (b >= 894 && b < 918) || b >= 926)
            expected.insert(b);
    EXPECT_EQ(codes, expected);
    EXPECT_EQ(int(codes.size()), events::Events);
}

TEST(EventCodeTable, ClassDigitsOfTheEvents)
{
    struct {
        int group;
        int event;
        int codeByte;
        int digit;
    } cases[] = {
        {0, 0, 670, 1},   {2, 2, 720, 1},   {4, 23, 789, 3}, {7, 0, 838, 5},  {8, 1, 863, 4},
        {9, 0, 894, 4},   {10, 7, 933, 4},  {11, 0, 934, 4}, {12, 0, 942, 3}, {12, 3, 945, 6},
        {12, 4, 946, 6},  {12, 7, 949, 1},  {12, 9, 951, 0}, {13, 4, 962, 6}, {13, 15, 973, 0},
        {14, 0, 974, 1},  {14, 1, 975, 3},  {14, 2, 976, 4}, {14, 3, 977, 6}, {14, 7, 981, 0},
    };
    // Cases sit at group boundaries; for example group 9 starts at 894, right after the eight
    // bytes from 886.
    for (const auto& c : cases) {
        EXPECT_EQ(events::CodeByte(c.group, c.event), c.codeByte) << c.group << "/" << c.event;
        EXPECT_EQ(events::ClassDigit(c.group, c.event), c.digit) << c.group << "/" << c.event;
    }
}

} // namespace
