#pragma once

// What the vlr loader's fuzzer and the writer of its seeds agree on: the
// meaning of an input's first byte, and the codes and key coded inputs use.
#include "config/ConfigFile.h"

#include <cstdint>
#include <cstring>

namespace configfuzz {

// The first byte of an input. Its low three bits choose the shape of the rest:
// 1..5 cut or padded to the size of that format (in the order of FormatSizes),
// any other value the rest as a whole file of its own size.
constexpr std::uint8_t ShapeBits = 0x07;
constexpr std::size_t FormatSizes[] = {PlainConfigFileSize, PlainConfigFileV1Size, PlainConfigFileV1TextsSize,
                                       CodedConfigFileSize, CodedConfigFileSmallSize};
// A coded size is taken as the plain content of a coded file and enciphered
// before it is loaded, with the codes its own access block carries as record 0.
// Without this bit a coded file is loaded as it comes, against SeedRecord0().
constexpr std::uint8_t EncipherHere = 0x40;
// The loader runs in coded mode, as while a user is logged in.
constexpr std::uint8_t CodedMode = 0x80;

const CipherKey Fixed{DefaultRoundConstant, DefaultFixedKey};
// The random key of every file enciphered here or written as a seed, so that
// the seeds come out the same on every run.
constexpr KeyWords RandomKey{0x01234567, 0x89ABCDEF, 0xFFFFFFFF, 0x76543210};

// The administrator, "HW-Kľúč" and "Média" codes of the PC the seeds were
// written on.
inline UserRecord SeedRecord0()
{
    UserRecord r{};
    std::memcpy(r.data() + ur::Code, "ADMIN-CODE-0123", ur::FieldSize);
    std::memcpy(r.data() + ur::HwKey, "HW-KEY-CODE-4567", ur::FieldSize);
    std::memcpy(r.data() + ur::Media, "MEDA", ur::MediaSize);
    return r;
}

} // namespace configfuzz
