// The modem link's cipher: the access and connection keys, which payloads
// travel enciphered, block independence and the access-test challenge.
#include "config/AccessSettings.h"
#include "config/Cipher.h"
#include "config/SettingsFile.h"
#include "link/ModemSecurity.h"
#include "support/TempWinDir.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// RC is the round constant of every key in these tests; the access-key test expects it back in
// roundConstant and XORed into the second and fourth key words.
constexpr std::uint32_t RC = 0x9E3779B9;

// A request or reply held from its length byte on, with a 64-byte payload
// from byte 5 on.
ModemBytes PacketWithPayload(std::uint8_t command, std::uint8_t seed)
{
    // The length byte 0x44 = 68 counts the bytes after it: four header bytes plus 64 payload
    // bytes, 69 bytes held in all.
    ModemBytes p{0x44, command, 0x12, 0x00, 0x40};
    // Values wrap modulo 256, so each seed gives a different payload.
    for (int i = 0; i < 64; ++i)
        p.push_back(std::uint8_t(i * 7 + seed));
    return p;
}

const CipherKey SomeKey{RC, {0x01234567, 0x89ABCDEF, 0xFEDCBA98, 0x76543210}};

TEST(ModemSecurity, APayloadComesBackUnchangedAfterEncipherAndDecipher)
{
    for (std::uint8_t seed : {0, 1, 0x80, 0xFF}) {
        const ModemBytes plain = PacketWithPayload(ModemWriteBlock, seed);
        ModemBytes p = plain;
        // Write requests are enciphered on the way out and read replies deciphered on the way in,
        // so the round trip pairs those two commands under one key.
        EncryptModemPacket(ModemWriteBlock, p, SomeKey);
        EXPECT_NE(p, plain);
        EXPECT_TRUE(std::equal(p.begin(), p.begin() + 5, plain.begin())) << "the header stays plain";
        DecryptModemPacket(ModemReadBlock, p, SomeKey);
        EXPECT_EQ(p, plain);
    }
}

TEST(ModemSecurity, EachEightByteBlockIsEncipheredByItself)
{
    const ModemBytes plain = PacketWithPayload(ModemAccessTest, 3);
    ModemBytes before = plain;
    EncryptModemPacket(ModemAccessTest, before, SomeKey);
    // These positions are the first and last byte of block 0 (5, 12), the first byte of block 1
    // (13), a middle byte (40) and the last payload byte (68).
    for (std::size_t at : {5u, 12u, 13u, 40u, 68u}) {
        ModemBytes changed = plain;
        changed[at] ^= 0x01;
        EncryptModemPacket(ModemAccessTest, changed, SomeKey);
        // For example, at 12 gives (12 - 5) / 8 = 0, at 13 gives 1 and at 68 gives 7; only that
        // block may differ from the unchanged encipherment.
        const std::size_t block = (at - 5) / 8;
        for (std::size_t b = 0; b < 8; ++b) {
            const auto from = std::ptrdiff_t(5 + 8 * b);
            const bool same = std::equal(changed.begin() + from, changed.begin() + from + 8, before.begin() + from);
            EXPECT_EQ(same, b != block) << "byte " << at << ", block " << b;
        }
    }
}

TEST(ModemSecurity, OnlyWriteAndAccessRequestsAndReadRepliesAreEnciphered)
{
    const struct {
        std::uint8_t command;
        bool encipheredOut;
        bool decipheredIn;
    } cases[] = {
        {0x11, false, true}, {0x22, true, false}, {0x25, false, false}, {0x36, true, false},
        {0x39, false, false}, {0x45, false, false}, {0x4A, false, false}, {0x00, false, false},
    };
    // Each command is run through both directions, so a command enciphered out must stay untouched
    // in, and the reverse.
    for (const auto& c : cases) {
        const ModemBytes plain = PacketWithPayload(c.command, 9);
        ModemBytes out = plain, in = plain;
        EncryptModemPacket(c.command, out, SomeKey);
        DecryptModemPacket(c.command, in, SomeKey);
        EXPECT_EQ(out != plain, c.encipheredOut) << int(c.command);
        EXPECT_EQ(in != plain, c.decipheredIn) << int(c.command);
    }
    // a packet too short for a payload is left alone
    ModemBytes shortReply{0x06, 0x11, 0x92, 0x00, 0x40};
    const ModemBytes copy = shortReply;
    // This reply holds only five bytes, none of them payload, so there is no block to decipher.
    DecryptModemPacket(ModemReadBlock, shortReply, SomeKey);
    EXPECT_EQ(shortReply, copy);
}

TEST(ModemSecurity, TheAccessKeyComesFromTheAccessCodeAndTheConnectionKeyFromTheChallenge)
{
    const std::uint8_t code[8] = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0};
    // The first and last four code bytes, read big-endian, form words 0 and 2; words 1 and 3 are
    // the same words XORed with RC.
    const CipherKey access = ModemAccessKey(code, RC);
    EXPECT_EQ(access.roundConstant, RC);
    EXPECT_EQ(access.k, (KeyWords{0x12345678, 0x12345678 ^ RC, 0x9ABCDEF0, 0x9ABCDEF0 ^ RC}));

    ModemBytes request{0x44, 0x36, 0x05, 0x00, 0x00};
    for (int i = 0; i < 64; ++i)
        request.push_back(std::uint8_t(0xA0 + i));
    // Only the first 16 payload bytes, read big-endian from index 5, make the key, for example
    // 0xA0..0xA3 giving 0xA0A1A2A3; the header bytes play no part.
    const CipherKey session = ModemSessionKey(request, RC);
    EXPECT_EQ(session.k, (KeyWords{0xA0A1A2A3, 0xA4A5A6A7, 0xA8A9AAAB, 0xACADAEAF}));
}

// The relations as the panel checks them, written out apart from the program's routine.
bool RelationsFit(const ModemPayload& c)
{
    // For each k from 0 to 7, a is byte k and b is byte k + 8. Relation r sits at byte 16 + 8r + k
    // and is compared as a byte, so a - b and b - a wrap. Bytes 16 to 63 are covered.
    for (int k = 0; k < 8; ++k) {
        const int a = c[std::size_t(k)], b = c[std::size_t(k + 8)];
        const int expected[6] = {a + b, a - b, a ^ b, a | b, a & b, b - a};
        for (int r = 0; r < 6; ++r)
            if (c[std::size_t(16 + 8 * r + k)] != std::uint8_t(expected[r]))
                return false;
    }
    return true;
}

TEST(ModemSecurity, EveryTagGivesItsOwnChallengeWithFittingRelationBytes)
{
    std::set<ModemBytes> handshakes;
    for (int tag = 0; tag < 128; ++tag) {
        const ModemPayload c = ModemChallengeBytes(std::uint8_t(tag), DefaultHandshakeConstants);
        EXPECT_TRUE(RelationsFit(c)) << tag;
        // The relation bytes are worked out from the first 16 bytes, so 128 distinct first halves
        // mean 128 distinct challenges.
        handshakes.insert(ModemBytes(c.begin(), c.begin() + 16));
    }
    EXPECT_EQ(handshakes.size(), 128u) << "so two access tests with different tags carry different keys";

    // a relation byte off by one no longer fits
    ModemPayload spoiled = ModemChallengeBytes(7, DefaultHandshakeConstants);
    // Byte 40 = 16 + 8 * 3 + 0 is the OR relation for k = 0.
    spoiled[40] ^= 0x01;
    EXPECT_FALSE(RelationsFit(spoiled));
}

TEST(ModemSecurity, TheHandshakeConstantsAreSettingsThatAreNeverWritten)
{
    // The fresh directory holds no settings file yet, so the defaults are read.
    TempWinDir dir;
    EXPECT_EQ(ReadHandshakeConstants(), DefaultHandshakeConstants);
    const std::string settings = "[Access]\nHandshake constants=00000003 00000010 00000005 00000020\n";
    TempWinDir::write(dir.file("q_link.ini"), settings);
    EXPECT_EQ(ReadHandshakeConstants(), (KeyWords{3, 0x10, 5, 0x20}));
    const ModemPayload c = ModemChallengeBytes(2, ReadHandshakeConstants());
    EXPECT_NE(c, ModemChallengeBytes(2, DefaultHandshakeConstants));
    EXPECT_EQ(c[3], 0x2A) << "the second word's low byte: 2 * 5 + 0x20";
    // Reading the constants leaves the file byte for byte as written.
    EXPECT_EQ(TempWinDir::read(dir.file("q_link.ini")), settings);

    // Three words instead of four make the value unreadable.
    TempWinDir::write(dir.file("q_link.ini"), "[Access]\nHandshake constants=1 2 3\n");
    EXPECT_EQ(ReadHandshakeConstants(), DefaultHandshakeConstants) << "an unreadable value counts as missing";
}

} // namespace
