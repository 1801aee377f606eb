/*
 * Tests codec functions that work on the global CfgImage byte array: decoding eight bytes into
 * sixteen characters through an alphabet chosen by kind, storing and reading 24-bit masks, and
 * turning masks into rows of X and dot marks. The fixture zeroes the whole image before each test,
 * so any byte not written reads 0.
 */
#include "config/CfgImage.h"
#include "config/ImageCodec.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct ImageCodec : ::testing::Test {
    void SetUp() override { std::memset(CfgImage, 0, sizeof CfgImage); }
};

TEST_F(ImageCodec, DecodeNumberShowsEveryNibbleThroughItsKindsAlphabet)
{
    const std::uint8_t bytes[] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
    std::memcpy(CfgImage + mm::PanelPhoneNumber, bytes, sizeof bytes);
    // The index is one-based, so bytes copied to offset PanelPhoneNumber are read from index
    // PanelPhoneNumber + 1.
    const int index = mm::PanelPhoneNumber + 1;
    struct {
        int kind;
        const char* text;
    } cases[] = {
        {HexCode, "0123456789AbCdEF"},
        {ModemNumber, "0123456789..W!,@"},
        {PanelNumber, "0123456789..:-,\""},
        {3, "0123456789..:-,\""},
        {-1, "0123456789..:-,\""},
    };
    // Kinds 3 and -1 both fall back to the panel alphabet.
    for (const auto& c : cases)
        EXPECT_EQ(DecodeNumber(c.kind, index), c.text) << "kind " << c.kind;
}

TEST_F(ImageCodec, DecodeNumberReadsTheEightBytesFromTheOneBasedIndex)
{
    CfgImage[99] = 0x12;
    CfgImage[100] = 0x34;
    CfgImage[106] = 0x9F;
    CfgImage[107] = 0x77; // first byte past the number
    // Index 100 reads bytes 99 to 106: 0x12 and 0x34 give 1234, the five zero bytes give ten zeros
    // and 0x9F gives 9F, while byte 107 is not read.
    EXPECT_EQ(DecodeNumber(HexCode, 100), "1234" "0000000000" "9F");
}

TEST_F(ImageCodec, SetMask24StoresHighByteFirstAtTheOneBasedIndex)
{
    CfgImage[70] = 0x55;
    CfgImage[74] = 0x55;
    // Index 72 writes bytes 71 to 73 with the high byte first, so 1 << 23 | 1, which is 0x800001,
    // becomes 80 00 01.
    SetMask24(72, 1 << 23 | 1);
    EXPECT_EQ(CfgImage[71], 0x80);
    EXPECT_EQ(CfgImage[72], 0x00);
    EXPECT_EQ(CfgImage[73], 0x01);
    EXPECT_EQ(CfgImage[70], 0x55) << "byte before the mask";
    EXPECT_EQ(CfgImage[74], 0x55) << "byte after the mask";
    EXPECT_EQ(Mask24At(71), 1 << 23 | 1);

    SetMask24(72, 0x1ABCDEF); // only the low 24 bits are a mask
    EXPECT_EQ(Mask24At(71), 0xABCDEF);
}

TEST_F(ImageCodec, MaskTextsMarkEveryBitFromTheTopDown)
{
    EXPECT_EQ(MaskText8(0xA0), "X  .  X  .  .  .  .  .");
    // Eight marks joined by two spaces give 8 + 7 × 2 = 22 characters; 24 marks give 24 + 23 × 2 =
    // 70.
    EXPECT_EQ(MaskText8(0xA0).size(), 22u);
    EXPECT_EQ(MaskText8(0x00), ".  .  .  .  .  .  .  .");
    EXPECT_EQ(MaskText8(0xFF), "X  X  X  X  X  X  X  X");

    std::string zones1And24 = "X";
    for (int i = 0; i < 22; ++i)
        zones1And24 += "  .";
    zones1And24 += "  X";
    EXPECT_EQ(MaskText24(1 << 23 | 1), zones1And24);
    EXPECT_EQ(MaskText24(0).size(), 70u);
    EXPECT_EQ(MaskText24(0x010000), MaskText8(0x01) + "  " + MaskText8(0) + "  " + MaskText8(0));
}

} // namespace
