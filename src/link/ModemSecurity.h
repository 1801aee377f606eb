#pragma once

#include "config/Cipher.h"
#include "link/ModemTransport.h"

#include <array>
#include <cstdint>

// The cipher of the modem link. The 64-byte payloads of write-block and
// access-test requests and of read-block replies travel enciphered, as eight
// 8-byte blocks each taken by itself under one key: the access key, made from
// the panel's remote access code, for the access test, and the connection key
// that the access test carries to the panel for the rest of the connection.
// Everything else travels plain.

// Where the payload lies in a packet held from its length byte on.
constexpr std::size_t ModemPayloadStart = 5;
constexpr std::size_t ModemPayloadSize = 64;
using ModemPayload = std::array<std::uint8_t, ModemPayloadSize>;

// Commands whose payload is enciphered.
constexpr std::uint8_t ModemReadBlock = 0x11;
constexpr std::uint8_t ModemWriteBlock = 0x22;
constexpr std::uint8_t ModemAccessTest = 0x36;

// The key made from the 8 bytes of the remote access code: k1 and k3 its two
// halves as big-endian words, k2 and k4 those combined with the round constant.
CipherKey ModemAccessKey(const std::uint8_t* remoteAccessCode, std::uint32_t roundConstant);

// The connection key: bytes 5..20 of the plain access-test request, as four
// big-endian words. The request must hold them.
CipherKey ModemSessionKey(const ModemBytes& challengeRequest, std::uint32_t roundConstant);

// Enciphers the payload of a write-block or access-test request in place;
// any other command, or a request too short to carry a payload, is left as it is.
void EncryptModemPacket(std::uint8_t command, ModemBytes& request, const CipherKey& key);
// Deciphers the payload of a read-block reply in place, the same way.
void DecryptModemPacket(std::uint8_t command, ModemBytes& reply, const CipherKey& key);

// The challenge of an access test with this tag: 16 handshake bytes picked
// from two words derived from the tag, then 48 bytes that relate the first
// eight of them to the last eight, so the panel can tell a challenge
// deciphered with the right key from noise.
ModemPayload ModemChallengeBytes(std::uint8_t tag, const KeyWords& handshakeConstants);

// The 48 relation bytes of 16 handshake bytes.
std::array<std::uint8_t, 48> ModemRelationBytes(const std::uint8_t* handshake);
