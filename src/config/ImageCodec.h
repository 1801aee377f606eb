#pragma once

#include <cstdint>
#include <string>

// Conversions between the image's byte forms and what the editor shows: numbers
// of 16 signs packed as nibbles, 24-zone masks and the mark rows of masks.
// DecodeNumber and SetMask24 address the image by a 1-based index (index i is
// offset i - 1), as the pages and dialogs that call them count.

// The alphabets a number's nibbles are shown through.
enum NumberKind : int {
    PanelNumber = 0, // a number the panel dials: digits, ".", ".", ":", "-", ",", '"'
    HexCode = 1,     // the remote access code: "0123456789AbCdEF"
    ModemNumber = 2, // the panel's own number that the PC modem dials: "0123456789..W!,@"
};

// The 16 characters of an alphabet, character v showing the nibble value v.
// Any kind other than HexCode and ModemNumber gives the PanelNumber alphabet.
const char* NumberAlphabet(int kind);

// The 16 characters of the 8 bytes at 1-based image index `index`, high nibble
// first. Any kind other than HexCode and ModemNumber shows a PanelNumber.
std::string DecodeNumber(int kind, int index);

// Sign k (0..15) of the number at 1-based image index `index`: the high nibble
// of byte k / 2 for an even k, its low nibble for an odd one.
std::uint8_t NumberSign(int index, int k);
// Replaces that nibble alone; the other nibble of its byte stays.
void SetNumberSign(int index, int k, std::uint8_t nibble);

// A typed hexadecimal digit of either case as its nibble; any other
// character, "0" included, is 0.
std::uint8_t HexCharToNibble(char ch);

// A typed sign as the nibble the alphabet of `kind` stores for it; a character
// the alphabet does not take is 0. Both dots of a dialled number store 10, so
// that the panel never sees the second one from the keyboard; "W" and "w" both
// stand for the modem's wait for the dial tone.
std::uint8_t CharToDigit(int kind, char ch);

// Stores the typed sign as sign k of the number at `index` and returns the
// nibble stored.
std::uint8_t StoreDigit(int index, int kind, char ch, int k);

// Stores a 24-bit mask high byte first at 1-based image index `index`.
void SetMask24(int index, int mask);

// The 24-bit mask stored high byte first at image offset `offset`.
int Mask24At(int offset);

// One mark per bit from the top bit down, "X" set, "." clear, two spaces
// between the marks: three characters a zone or timer, so that the marks stand
// under the numbers of a header row.
std::string MaskText8(std::uint8_t mask);
std::string MaskText24(int mask);
