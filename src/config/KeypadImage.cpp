/*
 * Works on the name banks of the image through nameBank: copies, swaps and resets whole banks, and
 * reads and writes single options of the two option bytes. Each option is reached through a mask
 * built from its offset, shift and width.
 */
#include "config/KeypadImage.h"

#include "config/CfgImage.h"

#include <algorithm>
#include <cstring>

void CopyNameBank(int source, int target)
{
    // memmove also copes when the source and the target are the same bank.
    std::memmove(nameBank(target), nameBank(source), mm::BankDataSize);
}

void SwapNameBanks(int a, int b)
{
    std::swap_ranges(nameBank(a), nameBank(a) + mm::BankDataSize, nameBank(b));
}

void DefaultNameBank(int bank)
{
    std::uint8_t* b = nameBank(bank);
    // This zeroes bytes 0..2045, the names. The two option bytes that follow are then given their
    // default values.
    std::memset(b, 0, mm::KeypadLanguageAddress);
    b[mm::KeypadLightSound] = 0xFE;
    b[mm::KeypadLanguageAddress] = 0xA0;
}

namespace {

// For BusAddress (width 4, shift 4) the mask is 0xF0.
int MaskOf(KeypadOption option) { return ((1 << option.width) - 1) << option.shift; }

} // namespace

int KeypadOptionOf(int bank, KeypadOption option)
{
    return (nameBank(bank)[option.offset] & MaskOf(option)) >> option.shift;
}

void SetKeypadOption(int bank, KeypadOption option, int value)
{
    // For BusAddress a value of 0x1A keeps only 0xA, which then goes into the high nibble.
    const int bits = option.width == 1 ? value != 0 : value & ((1 << option.width) - 1);
    std::uint8_t& byte = nameBank(bank)[option.offset];
    // The option's own bits are cleared before the new bits go in, so the other bits of the byte
    // stay.
    byte = std::uint8_t((byte & ~MaskOf(option)) | bits << option.shift);
}

int KeypadAddressOfText(std::string_view utf8)
{
    if (utf8.empty())
        return 0;
    const char c = utf8.front();
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 0;
}
