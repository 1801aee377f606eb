#pragma once

#include "config/MemoryMap.h"

#include <cstdint>

// The buffers that hold one panel's configuration for the whole run. They are
// plain byte arrays indexed by panel address; only the GUI thread touches them.

extern std::uint8_t CfgImage[mm::ImageSize];  // the configuration being edited
extern std::uint8_t CfgShadow[mm::ImageSize]; // transfer buffer of the local link
extern std::uint8_t ModemImage[mm::ImageSize];// transfer buffer of the modem link
extern std::uint8_t NameBanks[mm::BankCount][mm::BankSize]; // LCD keypad images, banks 1..16
extern std::uint8_t InitInstallCode[2];       // installer access code, BCD, never in a file

// Bank k (1..16) of the LCD keypad images.
inline std::uint8_t* nameBank(int k) { return NameBanks[k - 1]; }

// The start-up contents: everything zero, every user code empty, the journal
// ring empty. The transfer buffers are left alone.
void StartupReset();

// A user code with no digits: first four digits absent, last two 0.
void ClearUserCode(int user);

void ClearJournalPointers();

// Four decimal digits as the two BCD bytes of an access code; false when the
// text is not exactly four digits.
bool ParseAccessCode(const char* text, std::uint8_t code[2]);
