/*
 * Tests the block cipher, the object cipher built on it, the derivation of per-block keys, the
 * construction of random keys, and the access secrets read from the settings file. An object
 * cipher keeps its random key in the object's first two blocks. It enciphers each later block with
 * a key derived from that random key and the block's position. Tests that do not depend on a
 * particular key use the default fixed key.
 */
#include "config/AccessSettings.h"
#include "config/Cipher.h"
#include "config/SettingsFile.h"
#include "platform/SafeFile.h"
#include "support/TempWinDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <set>
#include <vector>

namespace {

// The key built from the defaults, as LoadFixedKey returns it when no settings file exists.
const CipherKey Fixed{DefaultRoundConstant, DefaultFixedKey};

// Seeded, so every run and every failure sees the same bytes; each byte is the low byte of one
// 32-bit draw.
std::vector<std::uint8_t> RandomBytes(std::size_t n, unsigned seed)
{
    std::mt19937 gen(seed);
    std::vector<std::uint8_t> bytes(n);
    for (auto& b : bytes)
        b = std::uint8_t(gen());
    return bytes;
}

} // namespace

// With the published constant of TEA the primitives are TEA itself, so its
// published answers prove the structure: order of the halves, shifts, sums.
TEST(Cipher, PrimitivesAreTheTeaStructure)
{
    const CipherKey tea{0x9E3779B9, {0, 0, 0, 0}};
    std::uint8_t block[8] = {};
    EncipherBlock(block, tea);
    const std::uint8_t expected[8] = {0x41, 0xEA, 0x3A, 0x0A, 0x94, 0xBA, 0xA9, 0x40};
    EXPECT_TRUE(std::equal(block, block + 8, expected));
    // Deciphering with the same key must restore the all-zero block.
    DecipherBlock(block, tea);
    EXPECT_TRUE(std::all_of(block, block + 8, [](std::uint8_t b) { return b == 0; }));
}

TEST(Cipher, BlocksAndObjectsComeBackExactly)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        const auto plain = RandomBytes(8 * 50, seed);
        auto data = plain;
        // Re-seeded so the key words repeat the same sequence of draws for each seed.
        std::mt19937 gen(seed);
        const CipherKey key{std::uint32_t(gen()), {std::uint32_t(gen()), std::uint32_t(gen()),
                                                   std::uint32_t(gen()), std::uint32_t(gen())}};
        // EncipherBlock touches only the first 8 bytes, which is enough for the whole-vector
        // inequality to hold.
        EncipherBlock(data.data(), key);
        EXPECT_NE(data, plain);
        DecipherBlock(data.data(), key);
        EXPECT_EQ(data, plain);

        const KeyWords randomKey{std::uint32_t(gen()), std::uint32_t(gen()), std::uint32_t(gen()),
                                 std::uint32_t(gen())};
        // Fifty 8-byte blocks; after the round trip, bytes 0..15 hold the random key in big-endian
        // order, replacing the plaintext there.
        EncipherObject(data.data(), 50, key, randomKey);
        DecipherObject(data.data(), 50, key);
        for (int w = 0; w < 4; ++w)
            EXPECT_EQ(ReadBigEndian(data.data() + 4 * w), randomKey[w]) << "the key rides in blocks 0 and 1";
        // Blocks 2..49 must match the plaintext that went in.
        EXPECT_TRUE(std::equal(data.begin() + 16, data.end(), plain.begin() + 16));
    }
}

TEST(Cipher, EqualBlocksAtOtherPlacesDiffer)
{
    std::vector<std::uint8_t> data(8 * 6, 0x5A);
    EncipherObject(data.data(), 6, Fixed, {1, 2, 3, 4});
    std::set<std::uint64_t> blocks;
    // Blocks 0 and 1 carry the key, so only blocks 2..5 are compared; four distinct values show
    // that identical plaintext enciphers differently at each position.
    for (int i = 2; i < 6; ++i) {
        std::uint64_t block;
        std::memcpy(&block, data.data() + 8 * i, 8);
        blocks.insert(block);
    }
    EXPECT_EQ(blocks.size(), 4u);
}

TEST(Cipher, BlockKeysWrapAround)
{
    const KeyWords nearTop{0xFFFFFFFF, 0xFFFFFFFE, 0x00000010, 0xFFFFFFFD};
    // The key for block 3 is each word plus 3, modulo 2^32: 0xFFFFFFFF+3=2, 0xFFFFFFFE+3=1,
    // 0x10+3=0x13, 0xFFFFFFFD+3=0.
    EXPECT_EQ(ObjectBlockKey(Fixed.roundConstant, nearTop, 3).k, (KeyWords{2, 1, 0x13, 0}));

    std::vector<std::uint8_t> data(8 * 4, 0x11);
    EncipherObject(data.data(), 4, Fixed, nearTop);
    std::uint8_t expected[8];
    std::memset(expected, 0x11, 8);
    // Block 3 occupies bytes 24..31; enciphering it alone with the derived key must match what
    // EncipherObject wrote there.
    EncipherBlock(expected, {Fixed.roundConstant, {2, 1, 0x13, 0}});
    EXPECT_TRUE(std::equal(expected, expected + 8, data.begin() + 24));
    DecipherObject(data.data(), 4, Fixed);
    EXPECT_TRUE(std::all_of(data.begin() + 16, data.end(), [](std::uint8_t b) { return b == 0x11; }));
}

TEST(Cipher, RandomKeyMixesTheMilliseconds)
{
    // 999 ms: lo 0xE7, hi 0x03
    const KeyWords k = MakeRandomKey(999, {0x10, 0x20, 0x30, 0x40});
    // Word 0 packs the four bytes big-endian, without mixing.
    EXPECT_EQ(k[0], 0x10203040u);
    // Word 1 takes bytes 0,0,1,1 and XORs them alternately with the low and high millisecond
    // bytes.
    EXPECT_EQ(k[1], std::uint32_t(0x10 ^ 0xE7) << 24 | (0x10 ^ 0x03) << 16 | (0x20 ^ 0xE7) << 8 | (0x20 ^ 0x03));
    EXPECT_EQ(k[2], std::uint32_t(0x30 ^ 0xE7) << 24 | (0x30 ^ 0x03) << 16 | (0x40 ^ 0xE7) << 8 | (0x40 ^ 0x03));
    // Word 3 uses 0x20 = 0x10^0x30 and 0x60 = 0x20^0x40, which are bytes 0^2 and 1^3.
    EXPECT_EQ(k[3], std::uint32_t(0x20 ^ 0xE7) << 24 | (0x20 ^ 0x03) << 16 | (0x60 ^ 0xE7) << 8 | (0x60 ^ 0x03));
    EXPECT_EQ(MakeRandomKey(0, {0, 0, 0, 0}), (KeyWords{0, 0, 0, 0}));
}

TEST(Cipher, RandomKeysDrawBytesBelow255)
{
    std::set<int> seen;
    // 4000 keys give 16000 bytes from word 0, enough for each of the 255 allowed values to appear.
    for (int n = 0; n < 4000; ++n) {
        const std::uint32_t first = MakeRandomKey()[0];
        for (int shift : {24, 16, 8, 0})
            seen.insert(int(first >> shift & 0xFF));
    }
    EXPECT_EQ(seen.count(255), 0u);
    EXPECT_EQ(seen.size(), 255u) << "every value 0..254 turns up";
}

TEST(AccessSettings, SecretsComeFromTheSettingsFileOrTheirDefaults)
{
    TempWinDir dir;
    const auto ini = dir.file("q_link.ini");

    // With no settings file present, each secret falls back to its default.
    EXPECT_EQ(RoundConstant(), DefaultRoundConstant);
    EXPECT_EQ(LoadFixedKey().k, DefaultFixedKey);
    EXPECT_EQ(ReadDefaultPasswords(SettingsFile()).administrator, "pelto");
    EXPECT_EQ(ReadDefaultPasswords(SettingsFile()).user1, "wuzy");
    EXPECT_FALSE(platform::FileExists(ini)) << "reading never writes a secret into the file";

    // CRLF lines; key words need no 0x prefix, may be short or lowercase; an empty password is
    // kept empty rather than replaced by its default.
    TempWinDir::write(ini, "[Access]\r\nRound constant=0x01234567\r\n"
                           "Fixed key=89abcdef 1 FFFFFFFF 00000000\r\n"
                           "Administrator password=tajné\r\nUser 1 password=\r\n");
    EXPECT_EQ(RoundConstant(), 0x01234567u);
    EXPECT_EQ(LoadFixedKey().roundConstant, 0x01234567u);
    EXPECT_EQ(LoadFixedKey().k, (KeyWords{0x89ABCDEF, 1, 0xFFFFFFFF, 0}));
    EXPECT_EQ(ReadDefaultPasswords(SettingsFile()).administrator, "tajné");
    EXPECT_EQ(ReadDefaultPasswords(SettingsFile()).user1, "");

    // LF line endings are read too; the trailing Z and the three-word key make both values
    // unreadable.
    TempWinDir::write(ini, "[Access]\nRound constant=12345678Z\nFixed key=1 2 3\n");
    EXPECT_EQ(RoundConstant(), DefaultRoundConstant) << "an unreadable value counts as missing";
    EXPECT_EQ(LoadFixedKey().k, DefaultFixedKey);
}

TEST(AccessSettings, KeyValueSyntax)
{
    struct Case {
        const char* text;
        bool ok;
        std::uint32_t word;
    };
    // A hex word may carry a 0x or 0X prefix and has at most 8 digits; nine digits, a sign, a bare
    // prefix or inner spaces are refused.
    for (const Case& c : {Case{"B7E15163", true, 0xB7E15163}, Case{"0Xb7e15163", true, 0xB7E15163},
                          Case{"7", true, 7}, Case{"", false, 0}, Case{"0x", false, 0},
                          Case{"123456789", false, 0}, Case{"-1", false, 0}, Case{"12 34", false, 0}}) {
        std::uint32_t word = 0;
        EXPECT_EQ(ParseHexWord(c.text, word), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(word, c.word) << c.text;
        }
    }
    KeyWords k{};
    // Spaces and tabs around and between words are skipped; exactly four words are required.
    EXPECT_TRUE(ParseKeyWords("  1\t2 3 4 ", k));
    EXPECT_EQ(k, (KeyWords{1, 2, 3, 4}));
    EXPECT_FALSE(ParseKeyWords("1 2 3 4 5", k));
    EXPECT_FALSE(ParseKeyWords("1 2 3", k));
}
