#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The block cipher of coded files, user records and the modem link: 64-bit
// blocks of two 32-bit words, 32 cycles of the TEA structure with the
// program's own per-cycle constant. Blocks are taken by themselves, without
// chaining.

using KeyWords = std::array<std::uint32_t, 4>;

// The key in force for one block: the per-cycle constant and four key words.
struct CipherKey {
    std::uint32_t roundConstant;
    KeyWords k;
};

// Enciphers or deciphers the 8 bytes at block in place: y from bytes 0..3 and z
// from bytes 4..7, each most significant byte first, written back the same way.
void EncipherBlock(std::uint8_t* block, const CipherKey& key);
void DecipherBlock(std::uint8_t* block, const CipherKey& key);

// The same on the two words directly.
void EncipherWords(std::uint32_t& y, std::uint32_t& z, const CipherKey& key);
void DecipherWords(std::uint32_t& y, std::uint32_t& z, const CipherKey& key);

// An enciphered object (a coded file after its header, a user record after its
// first 16 bytes) is a run of blocks. Blocks 0 and 1 carry the object's random
// key K1..K4 (most significant byte first) under the fixed key; block i >= 2 is
// enciphered with K1 + i .. K4 + i, modulo 2^32.
CipherKey ObjectBlockKey(std::uint32_t roundConstant, const KeyWords& randomKey, std::size_t block);

// Writes randomKey into blocks 0 and 1, then enciphers all blocks in place.
void EncipherObject(std::uint8_t* data, std::size_t blocks, const CipherKey& fixedKey,
                    const KeyWords& randomKey);

// Deciphers all blocks in place; blocks 0 and 1 give the random key of the rest.
void DecipherObject(std::uint8_t* data, std::size_t blocks, const CipherKey& fixedKey);

// A new random key: four random bytes a, b, c, d (0..254 each) spread over the
// four words and mixed with the milliseconds of the time of day.
KeyWords MakeRandomKey();
KeyWords MakeRandomKey(int milliseconds, const std::array<std::uint8_t, 4>& abcd);

// Big-endian words, as the cipher reads and writes them.
std::uint32_t ReadBigEndian(const std::uint8_t* p);
void WriteBigEndian(std::uint8_t* p, std::uint32_t value);
