#pragma once

#include "config/Cipher.h"

#include <cstdint>
#include <string>

namespace platform {
class IniFile;
}

// The secrets of coded files and of the user database live in the settings
// file, section "Access" of "q_link.ini", so that each installation can keep
// its own. A missing or unreadable key takes the built-in value below; the
// program never writes these keys.
//
//   Round constant          8 hexadecimal digits
//   Fixed key               four words of 8 hexadecimal digits, separated by spaces
//   Administrator password  text of up to 16 characters
//   User 1 password         text of up to 16 characters
//   Init install code       four decimal digits
//   Handshake constants     four words of 8 hexadecimal digits, separated by
//                           spaces: multiplier and addend of the first and of
//                           the second handshake word of the modem access test
//
// Files and user databases can only be exchanged between installations with
// the same round constant and fixed key; the modem link needs the panel's
// round constant and handshake constants.

constexpr std::uint32_t DefaultRoundConstant = 0xB7E15163;
constexpr KeyWords DefaultFixedKey{0x510E527F, 0x9B05688C, 0x1F83D9AB, 0x5BE0CD19};
constexpr KeyWords DefaultHandshakeConstants{0x2C1B3C6D, 0x297A2D39, 0x6C8E9CF5, 0x1D872B41};

// The cipher's per-cycle constant, shared by files, user records and the modem link.
std::uint32_t RoundConstant();

// The key that enciphers the random key of every coded file and user record,
// with the round constant: from the settings file as read, or read now.
CipherKey LoadFixedKey(const platform::IniFile& ini);
CipherKey LoadFixedKey();

// The constants that turn a modem request's tag into the two handshake words
// of its access test: multiplier and addend of the first word, then of the second.
KeyWords ReadHandshakeConstants();

// The passwords a new user database starts with (UTF-8 text).
struct DefaultPasswords {
    std::string administrator;
    std::string user1;
};
DefaultPasswords ReadDefaultPasswords(const platform::IniFile& ini);

// InitInstallCode from "Init install code" of the settings file as read; any
// value that is not four digits takes the preset 7139.
void LoadInitInstallCode(const platform::IniFile& ini);

// Parsers of the two key values; false when the text is not one.
bool ParseHexWord(const std::string& text, std::uint32_t& word);
bool ParseKeyWords(const std::string& text, KeyWords& words);
