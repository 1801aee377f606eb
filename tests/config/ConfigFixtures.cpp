/*
 * Writes configuration files of each format directly from known contents, without the code under
 * test. Plain files start with a length-prefixed header, put the blocks at 518 and follow them
 * with length-prefixed text slots. Coded files start with a signature and copies of record 0's
 * codes, put the blocks at 128 with raw slots, and are then enciphered from offset 64 onward.
 * FillMemory sets the loader's destination memory to a single byte so tests can see what a load
 * changes.
 */
#include "ConfigFixtures.h"

#include "config/CfgImage.h"

#include <cstring>

namespace fixture {
namespace {

void Put(std::vector<std::uint8_t>& file, std::size_t at, const std::string& bytes)
{
    // Copies raw bytes, embedded zeros included, and writes no terminator.
    std::memcpy(file.data() + at, bytes.data(), bytes.size());
}

void PutBlocks(std::vector<std::uint8_t>& file, std::size_t at, int blocks, int size)
{
    // Blocks lie back to back: block b starts at at + size*b.
    for (int b = 0; b < blocks; ++b)
        for (int i = 0; i < size; ++i)
            file[at + std::size_t(size) * b + i] = Pattern(b, i);
}

void PutPlainSlots(std::vector<std::uint8_t>& file, std::size_t at, const Slots& slots)
{
    // Fourteen slots of 256 bytes; the 14th slot takes slot14 instead of a text.
    for (int s = 0; s < 14; ++s) {
        const std::string& text = s < 13 ? slots.texts[s] : slots.slot14;
        // Each slot's first byte holds the text length, and the text follows it.
        file[at + 256 * s] = std::uint8_t(text.size());
        Put(file, at + 256 * s + 1, text);
    }
}

void PutCodedSlots(std::vector<std::uint8_t>& file, std::size_t at, const Slots& slots)
{
    // Coded slots have no length byte; the zero bytes of the freshly zeroed file pad each text.
    for (int s = 0; s < 14; ++s)
        Put(file, at + 256 * s, s < 13 ? slots.texts[s] : slots.slot14);
}

std::vector<std::uint8_t> PlainHeader(std::size_t size)
{
    std::vector<std::uint8_t> file(size, 0);
    Put(file, 0, std::string("\x04" "8.00", 5));
    return file;
}

std::vector<std::uint8_t> CodedStart(std::size_t size, const UserRecord& record0)
{
    std::vector<std::uint8_t> file(size, 0);
    Put(file, 0, "VELOR - crypto");
    // The 16-byte administrator code, the 16-byte hardware key code and the 4-byte media code from
    // record 0 go to offsets 80, 96 and 112.
    std::memcpy(file.data() + 80, record0.data() + 32, 16);
    std::memcpy(file.data() + 96, record0.data() + 64, 16);
    std::memcpy(file.data() + 112, record0.data() + 84, 4);
    return file;
}

} // namespace

// i*13 repeats every 256 bytes, so adding i>>8 makes each 256-byte run differ: Pattern(0,0)=1 and
// Pattern(0,256)=(3328+1+1) mod 256=2.
std::uint8_t Pattern(int b, int i) { return std::uint8_t(b * 37 + i * 13 + (i >> 8) + 1); }

ObjectTexts Texts()
{
    return {"VELOR s.r.o. \xC8" "adca",   // Čadca
            "Hlavn\xE1 12, \x8Eilina",    // Hlavná 12, Žilina
            "+421 41 555 0101",
            "Ing. \xDA" "lehla",          // Úlehla
            std::string(255, 'x'),
            "",
            "#3",
            "Sklad \xBE" "avo",            // ľavo
            "", "", "", "", "posledn\xFD"}; // posledný
}

UserRecord Record0()
{
    // Each code field is zero-padded past its text.
    UserRecord r{};
    std::memcpy(r.data() + 32, "pelto", 5);           // administrator code
    std::memcpy(r.data() + 48, "pelto", 5);           // his password
    std::memcpy(r.data() + 64, "HWKEY-0123456789", 16);
    const std::uint8_t media[4] = {1, 2, 3, 4};
    std::memcpy(r.data() + 84, media, 4);
    return r;
}

std::vector<std::uint8_t> File(ConfigFormat format, const Slots& slots, const UserRecord& record0,
                               const KeyWords& key)
{
    std::vector<std::uint8_t> file;
    switch (format) {
    case ConfigFormat::Plain:
        // 518 + 17*16384 = 279046, the start of the slots, and 14*256 more bytes give 282630.
        file = PlainHeader(282630);
        PutBlocks(file, 518, 17, 16384);
        PutPlainSlots(file, 279046, slots);
        break;
    case ConfigFormat::PlainV1:
        file = PlainHeader(10758);
        PutBlocks(file, 518, 5, 2048);
        break;
    case ConfigFormat::PlainV1Texts:
        file = PlainHeader(14342);
        PutBlocks(file, 518, 5, 2048);
        PutPlainSlots(file, 10758, slots);
        break;
    case ConfigFormat::Coded:
        file = CodedStart(282240, record0);
        PutBlocks(file, 128, 17, 16384);
        PutCodedSlots(file, 278656, slots);
        // Enciphers every block from offset 64 to the end: (282240-64)/8 = 35272 blocks, with the
        // random key taking bytes 64..79.
        EncipherObject(file.data() + 64, 35272, Fixed, key);
        break;
    case ConfigFormat::CodedSmall:
        file = CodedStart(13952, record0);
        PutBlocks(file, 128, 5, 2048);
        PutCodedSlots(file, 10368, slots);
        // (13952-64)/8 = 1736 blocks; the slots start at 128 + 5*2048 = 10368.
        EncipherObject(file.data() + 64, 1736, Fixed, key);
        break;
    }
    return file;
}

void FillMemory(std::uint8_t value)
{
    std::memset(CfgImage, value, sizeof CfgImage);
    std::memset(NameBanks, value, sizeof NameBanks);
}

} // namespace fixture
