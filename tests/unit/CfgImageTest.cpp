/*
 * Checks two config-image routines: StartupReset zeroes the image and every name bank apart from
 * marker bytes in the user-code records, and leaves CfgShadow alone; ParseAccessCode accepts
 * exactly four decimal digits.
 */
#include "config/CfgImage.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(CfgImage, StartupResetLeavesOnlyEmptyUserCodes)
{
    std::memset(CfgImage, 0x5A, sizeof CfgImage);
    std::memset(NameBanks, 0x5A, sizeof NameBanks);
    std::memset(CfgShadow, 0x33, sizeof CfgShadow);
    StartupReset();

    for (int a = 0; a < mm::ImageSize; ++a) {
        const int rel = a - mm::UserCodeRecords;
        std::uint8_t expected = 0;
        if (rel >= 0 && rel < mm::UserCodes * mm::UserCodeRecordSize && rel % 7 < 2)
            expected = 0xFF;
        ASSERT_EQ(CfgImage[a], expected) << "address " << a;
    }
    for (int k = 1; k <= mm::BankCount; ++k)
        for (int a = 0; a < mm::BankSize; ++a)
            ASSERT_EQ(nameBank(k)[a], 0) << "bank " << k << " offset " << a;
    EXPECT_EQ(CfgShadow[100], 0x33) << "the transfer buffer is not the reset's business";
}

TEST(CfgImage, AccessCodesAreFourDecimalDigits)
{
    std::uint8_t code[2] = {0, 0};
    // Each digit becomes one nibble, so "7139" packs into the bytes 0x71 and 0x39.
    ASSERT_TRUE(ParseAccessCode("7139", code));
    EXPECT_EQ(code[0], 0x71);
    EXPECT_EQ(code[1], 0x39);
    for (const char* bad : {"", "713", "71390", "71a9", " 713"})
        EXPECT_FALSE(ParseAccessCode(bad, code)) << bad;
}
