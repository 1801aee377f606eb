#pragma once

#include "config/MemoryMap.h"

#include <string_view>

// An LCD keypad's memory image as its name bank holds it (bank bytes
// 0..2047): 64 names, then the two option bytes. Banks are numbered 1..16;
// bytes from 2048 on are never touched here.

// The bank operations of the " LCD Klávesnica " tab, on names and options alike.
void CopyNameBank(int source, int target);
void SwapNameBanks(int a, int b);
// The keypad's default image: every name unnamed, English, bus address 10,
// backlight automatic / off with the key and LCD backlight on at high
// intensity, sound on, volume and tone frequency high.
void DefaultNameBank(int bank);

// One option of the two option bytes: the bits it takes. Each control edits
// its own bits and keeps the others, bits 1..3 of the first byte among them.
struct KeypadOption {
    int offset;
    int shift;
    int width;
};

namespace keypadoption {
constexpr KeypadOption Language{mm::KeypadLanguageAddress, 0, 1};   // 0 English, 1 national
constexpr KeypadOption BusAddress{mm::KeypadLanguageAddress, 4, 4}; // 0..15
constexpr KeypadOption BacklightMode{mm::KeypadLightSound, 0, 2};   // off, on, auto / off, auto / low
constexpr KeypadOption KeyBacklight{mm::KeypadLightSound, 2, 1};
constexpr KeypadOption LcdBacklight{mm::KeypadLightSound, 3, 1};
constexpr KeypadOption LcdIntensity{mm::KeypadLightSound, 4, 1};    // 0 low, 1 high
constexpr KeypadOption Sound{mm::KeypadLightSound, 5, 1};
constexpr KeypadOption Volume{mm::KeypadLightSound, 6, 1};          // 0 low, 1 high
constexpr KeypadOption ToneFrequency{mm::KeypadLightSound, 7, 1};   // 0 low, 1 high
} // namespace keypadoption

int KeypadOptionOf(int bank, KeypadOption option);
// A one-bit option is set by any value but 0; a wider one takes the value's
// low bits.
void SetKeypadOption(int bank, KeypadOption option, int value);

// The bus address a typed text stands for: its first character as a
// hexadecimal digit of either case; any other character, and an empty text,
// stand for 0.
int KeypadAddressOfText(std::string_view utf8);
