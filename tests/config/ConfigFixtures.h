#pragma once

#include "config/ConfigFile.h"
#include "config/Users.h"

#include <cstdint>
#include <string>
#include <vector>

// Configuration files of every format written byte by byte from known
// contents, apart from the code under test: each block and text slot at the
// offset the format gives it.
namespace fixture {

const CipherKey Fixed{DefaultRoundConstant, DefaultFixedKey};
constexpr KeyWords FileKey{0x01020304, 0xA0B0C0D0, 0xFFFFFFF0, 0x7F6E5D4C};

// Byte i of block b (0 the image, 1..16 the banks) of the known contents.
std::uint8_t Pattern(int b, int i);

// 13 texts in Windows-1250 bytes, among them one of 255 characters.
ObjectTexts Texts();

// Record 0 of the user database whose codes the coded fixtures carry.
UserRecord Record0();

struct Slots {
    ObjectTexts texts = Texts();
    std::string slot14 = "";  // what the unused last slot holds
};

std::vector<std::uint8_t> File(ConfigFormat format, const Slots& slots = {},
                               const UserRecord& record0 = Record0(), const KeyWords& key = FileKey);

// Fills the image and all banks with one byte, to see what a load replaces.
void FillMemory(std::uint8_t value);

} // namespace fixture
