/*
 * Implements the 64-bit block cipher and its object layer. EncipherWords and DecipherWords run 32
 * cycles on two words, EncipherBlock and DecipherBlock wrap them with big-endian byte order, and
 * EncipherObject and DecipherObject apply them to a run of blocks. The first two blocks hold the
 * object's random key under the fixed key, and each later block uses that key offset by its index.
 * MakeRandomKey builds a fresh random key from four random bytes and the current millisecond.
 */
#include "config/Cipher.h"

#include "platform/Random.h"

#include <chrono>

namespace {
constexpr int Cycles = 32;
constexpr std::size_t BlockSize = 8;
} // namespace

std::uint32_t ReadBigEndian(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

void WriteBigEndian(std::uint8_t* p, std::uint32_t value)
{
    p[0] = std::uint8_t(value >> 24);
    p[1] = std::uint8_t(value >> 16);
    p[2] = std::uint8_t(value >> 8);
    p[3] = std::uint8_t(value);
}

// sum grows by the round constant each cycle, wrapping modulo 2^32; y is updated before z, and
// decipherment relies on that order.
void EncipherWords(std::uint32_t& y, std::uint32_t& z, const CipherKey& key)
{
    const auto& k = key.k;
    std::uint32_t sum = 0;
    for (int n = 0; n < Cycles; ++n) {
        sum += key.roundConstant;
        y += ((z << 4) + k[0]) ^ (z + sum) ^ ((z >> 5) + k[1]);
        z += ((y << 4) + k[2]) ^ (y + sum) ^ ((y >> 5) + k[3]);
    }
}

void DecipherWords(std::uint32_t& y, std::uint32_t& z, const CipherKey& key)
{
    const auto& k = key.k;
    // Starts from the sum encipherment ends with, 32 times the constant modulo 2^32, and undoes
    // the cycles in reverse, z before y.
    std::uint32_t sum = key.roundConstant * Cycles;
    for (int n = 0; n < Cycles; ++n) {
        z -= ((y << 4) + k[2]) ^ (y + sum) ^ ((y >> 5) + k[3]);
        y -= ((z << 4) + k[0]) ^ (z + sum) ^ ((z >> 5) + k[1]);
        sum -= key.roundConstant;
    }
}

void EncipherBlock(std::uint8_t* block, const CipherKey& key)
{
    std::uint32_t y = ReadBigEndian(block), z = ReadBigEndian(block + 4);
    EncipherWords(y, z, key);
    WriteBigEndian(block, y);
    WriteBigEndian(block + 4, z);
}

void DecipherBlock(std::uint8_t* block, const CipherKey& key)
{
    std::uint32_t y = ReadBigEndian(block), z = ReadBigEndian(block + 4);
    DecipherWords(y, z, key);
    WriteBigEndian(block, y);
    WriteBigEndian(block + 4, z);
}

// Adds the block index to every word, wrapping modulo 2^32; for example block 5 uses K1 + 5 .. K4
// + 5.
CipherKey ObjectBlockKey(std::uint32_t roundConstant, const KeyWords& randomKey, std::size_t block)
{
    const auto i = std::uint32_t(block);
    return {roundConstant,
            {randomKey[0] + i, randomKey[1] + i, randomKey[2] + i, randomKey[3] + i}};
}

// The caller's bytes 0..15 are overwritten with randomKey before encipherment, so anything stored
// there is lost. Blocks 0 and 1 use the fixed key as it stands.
void EncipherObject(std::uint8_t* data, std::size_t blocks, const CipherKey& fixedKey,
                    const KeyWords& randomKey)
{
    for (int w = 0; w < 4; ++w)
        WriteBigEndian(data + 4 * w, randomKey[w]);
    for (std::size_t i = 0; i < blocks; ++i) {
        const CipherKey key = i < 2 ? fixedKey : ObjectBlockKey(fixedKey.roundConstant, randomKey, i);
        EncipherBlock(data + BlockSize * i, key);
    }
}

// With fewer than two blocks there is no random key, and the data is left unchanged.
void DecipherObject(std::uint8_t* data, std::size_t blocks, const CipherKey& fixedKey)
{
    if (blocks < 2)
        return;
    DecipherBlock(data, fixedKey);
    DecipherBlock(data + BlockSize, fixedKey);
    // Read only after blocks 0 and 1 have been deciphered.
    const KeyWords randomKey{ReadBigEndian(data), ReadBigEndian(data + 4), ReadBigEndian(data + 8),
                             ReadBigEndian(data + 12)};
    for (std::size_t i = 2; i < blocks; ++i)
        DecipherBlock(data + BlockSize * i, ObjectBlockKey(fixedKey.roundConstant, randomKey, i));
}

KeyWords MakeRandomKey(int milliseconds, const std::array<std::uint8_t, 4>& abcd)
{
    // The caller passes 0..999, so hi is 0..3; for example 300 gives lo 44 and hi 1.
    const std::uint8_t lo = std::uint8_t(milliseconds % 256), hi = std::uint8_t(milliseconds / 256);
    const auto [a, b, c, d] = abcd;
    const auto word = [](int b0, int b1, int b2, int b3) {
        return std::uint32_t(std::uint8_t(b0)) << 24 | std::uint32_t(std::uint8_t(b1)) << 16 |
               std::uint32_t(std::uint8_t(b2)) << 8 | std::uint8_t(b3);
    };
    return {word(a, b, c, d),
            word(a ^ lo, a ^ hi, b ^ lo, b ^ hi),
            word(c ^ lo, c ^ hi, d ^ lo, d ^ hi),
            word(a ^ c ^ lo, a ^ c ^ hi, b ^ d ^ lo, b ^ d ^ hi)};
}

KeyWords MakeRandomKey()
{
    using namespace std::chrono;
    const auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    std::array<std::uint8_t, 4> abcd;
    for (auto& r : abcd)
        r = std::uint8_t(platform::Random(255));
    // The remainder gives the milliseconds within the current second.
    return MakeRandomKey(int(now % 1000), abcd);
}
