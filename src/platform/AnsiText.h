#pragma once

#include <string>
#include <string_view>

namespace platform {

// Texts that files and the user database hold as single-byte characters of the
// Central European ANSI code page (Windows-1250), converted at the file
// boundary. The five bytes that code page leaves unassigned stand for the C1
// control characters of the same value, so every byte string survives a round
// trip. A character the code page lacks, or a broken UTF-8 sequence, becomes
// '?', one byte per character.
std::string AnsiFromUtf8(std::string_view utf8);
std::string Utf8FromAnsi(std::string_view ansi);

// The character of one byte.
char32_t AnsiToUnicode(unsigned char byte);

} // namespace platform
