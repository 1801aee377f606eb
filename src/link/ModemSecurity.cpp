/*
 * Implements the cipher helpers of the modem link. A key is built either from the 8-byte access
 * code or from the first 16 payload bytes of the plain access-test request. EncryptModemPacket and
 * DecryptModemPacket then run the block cipher over the payload's eight 8-byte blocks in place. A
 * challenge is made from the tag through two linear 32-bit words; HandshakePicks selects 16 bytes
 * from them, and the 48 relation bytes follow.
 */
#include "link/ModemSecurity.h"

namespace {

constexpr std::size_t BlockSize = 8;
constexpr std::size_t HandshakeSize = 16;

// One handshake byte: a byte of the first (0) or second (1) handshake word at
// a shift, combined by exclusive or with another pick where `other` is set.
struct Pick {
    int word;
    int shift;
    int otherWord = -1;
    int otherShift = 0;
};

// For example, {0, 24} takes the top byte of word 0, and {0, 16, 1, 24} XORs bits 16..23 of word 0
// with the top byte of word 1; only the low 8 bits survive the cast in ModemChallengeBytes.
constexpr Pick HandshakePicks[HandshakeSize] = {
    {0, 24}, {1, 16}, {0, 8}, {1, 0},
    {0, 16, 1, 24}, {0, 0}, {1, 8}, {0, 12, 1, 4},
    {1, 24}, {0, 20, 1, 0}, {1, 12}, {0, 4, 1, 18},
    {0, 28, 1, 8}, {1, 20}, {0, 2, 1, 26}, {1, 6, 0, 14},
};

bool CarriesPayload(const ModemBytes& packet)
{
    // A packet shorter than 69 bytes (5 + 64) is left untouched by both cipher calls.
    return packet.size() >= ModemPayloadStart + ModemPayloadSize;
}

template <class Cipher> void EachBlock(ModemBytes& packet, const CipherKey& key, Cipher cipher)
{
    // at takes 5, 13, ..., 61: eight blocks, each enciphered alone with no chaining between them.
    for (std::size_t at = ModemPayloadStart; at < ModemPayloadStart + ModemPayloadSize; at += BlockSize)
        cipher(packet.data() + at, key);
}

} // namespace

CipherKey ModemAccessKey(const std::uint8_t* remoteAccessCode, std::uint32_t roundConstant)
{
    const std::uint32_t k1 = ReadBigEndian(remoteAccessCode);
    const std::uint32_t k3 = ReadBigEndian(remoteAccessCode + 4);
    return {roundConstant, {k1, k1 ^ roundConstant, k3, k3 ^ roundConstant}};
}

CipherKey ModemSessionKey(const ModemBytes& challengeRequest, std::uint32_t roundConstant)
{
    // There is no size check here; the caller must pass the plain request before
    // EncryptModemPacket changes it.
    const std::uint8_t* key = challengeRequest.data() + ModemPayloadStart;
    return {roundConstant, {ReadBigEndian(key), ReadBigEndian(key + 4), ReadBigEndian(key + 8), ReadBigEndian(key + 12)}};
}

void EncryptModemPacket(std::uint8_t command, ModemBytes& request, const CipherKey& key)
{
    if ((command == ModemWriteBlock || command == ModemAccessTest) && CarriesPayload(request))
        EachBlock(request, key, EncipherBlock);
}

void DecryptModemPacket(std::uint8_t command, ModemBytes& reply, const CipherKey& key)
{
    if (command == ModemReadBlock && CarriesPayload(reply))
        EachBlock(reply, key, DecipherBlock);
}

std::array<std::uint8_t, 48> ModemRelationBytes(const std::uint8_t* handshake)
{
    std::array<std::uint8_t, 48> r{};
    for (std::size_t k = 0; k < 8; ++k) {
        const std::uint8_t a = handshake[k], b = handshake[k + 8];
        // All six relations wrap modulo 256; e.g. a = 200 and b = 100 give a + b = 44, a - b = 100
        // and b - a = 156.
        r[k] = std::uint8_t(a + b);
        r[8 + k] = std::uint8_t(a - b);
        r[16 + k] = std::uint8_t(a ^ b);
        r[24 + k] = std::uint8_t(a | b);
        r[32 + k] = std::uint8_t(a & b);
        r[40 + k] = std::uint8_t(b - a);
    }
    return r;
}

ModemPayload ModemChallengeBytes(std::uint8_t tag, const KeyWords& c)
{
    // Computed in unsigned 32-bit arithmetic, so the products wrap silently.
    const std::uint32_t words[2] = {tag * c[0] + c[1], tag * c[2] + c[3]};
    ModemPayload challenge{};
    for (std::size_t i = 0; i < HandshakeSize; ++i) {
        const Pick& p = HandshakePicks[i];
        std::uint32_t value = words[p.word] >> p.shift;
        if (p.otherWord >= 0)
            value ^= words[p.otherWord] >> p.otherShift;
        challenge[i] = std::uint8_t(value);
    }
    const auto relations = ModemRelationBytes(challenge.data());
    std::copy(relations.begin(), relations.end(), challenge.begin() + HandshakeSize);
    return challenge;
}
