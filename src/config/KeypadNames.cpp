/*
 * Reads and writes the 16-byte name slots of a keypad's name bank. Each character passes through
 * the keypad character table in both directions. A group and an item give the slot as the group's
 * first slot plus the item.
 */
#include "config/KeypadNames.h"

#include "config/CfgImage.h"
#include "config/KeypadCharTable.h"

#include <cstring>

namespace {

// Slot s starts 16 * s bytes into the bank.
std::uint8_t* Slot(int keypad, int slot) { return nameBank(keypad) + mm::KeypadNames + mm::KeypadNameSize * slot; }

std::string Decoded(const std::uint8_t* codes)
{
    std::string text(mm::KeypadNameSize, '\0');
    for (int i = 0; i < mm::KeypadNameSize; ++i)
        text[std::size_t(i)] = char(DecodeKeypadChar(codes[i]));
    return text;
}

} // namespace

// Zones, and any value outside the enum, give slot 0.
int NameGroupBase(NameGroup group)
{
    switch (group) {
    case NameGroup::Zones: break;
    case NameGroup::Partitions: return 48;
    case NameGroup::Outputs: return 56;
    case NameGroup::Users: return 24;
    }
    return 0;
}

std::string GetKeypadName(NameGroup group, int keypad, int item)
{
    const std::uint8_t* slot = Slot(keypad, NameGroupBase(group) + item);
    // Whether a slot is unnamed is tested on the stored code, before any decoding.
    if (slot[0] == 0)
        return "?" + std::string(mm::KeypadNameSize - 1, ' ');
    return Decoded(slot);
}

std::string KeypadNameToEdit(int keypad, int slot)
{
    std::string text = Decoded(Slot(keypad, slot));
    // This tests the decoded character, not the stored code.
    if (text[0] == '\0')
        text[0] = '?';
    return text;
}

void ClearKeypadName(int keypad, int slot) { std::memset(Slot(keypad, slot), 0, mm::KeypadNameSize); }

void SaveKeypadName(int keypad, int slot, const std::string& ansi)
{
    // An empty text becomes 16 zero characters, and each one is encoded like any other character.
    std::string text = ansi.empty() ? std::string(mm::KeypadNameSize, '\0') : ansi;
    // Shorter text is filled with spaces and longer text is cut to 16 characters.
    text.resize(mm::KeypadNameSize, ' ');
    std::uint8_t* codes = Slot(keypad, slot);
    for (int i = 0; i < mm::KeypadNameSize; ++i)
        codes[i] = EncodeKeypadChar(std::uint8_t(text[std::size_t(i)]));
}
