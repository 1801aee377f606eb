/*
 * Reads the "Access" section of the settings file into the cipher's round constant, fixed key and
 * handshake constants, the default passwords and the installer code, each falling back to a
 * built-in value when its key is absent or does not parse. ParseHexWord and ParseKeyWords write
 * their output only on success, so callers load the default first and ignore the result.
 * RoundConstant, the no-argument LoadFixedKey and ReadHandshakeConstants read through
 * SettingsFile(); the other loaders take an IniFile the caller has already read.
 */
#include "config/AccessSettings.h"

#include "config/CfgImage.h"
#include "config/SettingsFile.h"

#include <sstream>

namespace {

constexpr char AccessSection[] = "Access";
constexpr char InitInstallCodeDefault[] = "7139";

} // namespace

// Accepts one to eight hexadecimal digits in either case, with an optional 0x or 0X prefix; for
// example "0x1F" gives 0x1F. The prefix is stripped only when more text follows, so "0x" alone
// fails on the 'x'.
bool ParseHexWord(const std::string& text, std::uint32_t& word)
{
    std::string digits = text;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        digits.erase(0, 2);
    if (digits.empty() || digits.size() > 8)
        return false;
    std::uint32_t value = 0;
    for (char c : digits) {
        int v;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        else
            return false;
        // Each digit shifts one nibble in; the eight-digit limit keeps every bit inside 32 bits.
        value = value << 4 | std::uint32_t(v);
    }
    word = value;
    return true;
}

// Needs exactly four whitespace-separated words; a missing word, a bad word or a fifth word fails.
// Parsing into a local leaves words untouched on any failure.
bool ParseKeyWords(const std::string& text, KeyWords& words)
{
    std::istringstream in(text);
    KeyWords parsed{};
    std::string part;
    for (auto& w : parsed)
        if (!(in >> part) || !ParseHexWord(part, w))
            return false;
    if (in >> part)
        return false;
    words = parsed;
    return true;
}

namespace {

// A failed parse leaves value at the default, so its result is ignored.
std::uint32_t RoundConstantOf(const platform::IniFile& ini)
{
    std::uint32_t value = DefaultRoundConstant;
    ParseHexWord(ini.ReadString(AccessSection, "Round constant", ""), value);
    return value;
}

} // namespace

std::uint32_t RoundConstant() { return RoundConstantOf(SettingsFile()); }

CipherKey LoadFixedKey(const platform::IniFile& ini)
{
    KeyWords key = DefaultFixedKey;
    ParseKeyWords(ini.ReadString(AccessSection, "Fixed key", ""), key);
    // The round constant comes from the same ini, so key and constant always come from one read of
    // the settings.
    return {RoundConstantOf(ini), key};
}

CipherKey LoadFixedKey() { return LoadFixedKey(SettingsFile()); }

KeyWords ReadHandshakeConstants()
{
    KeyWords constants = DefaultHandshakeConstants;
    ParseKeyWords(SettingsFile().ReadString(AccessSection, "Handshake constants", ""), constants);
    return constants;
}

DefaultPasswords ReadDefaultPasswords(const platform::IniFile& ini)
{
    return {ini.ReadString(AccessSection, "Administrator password", "pelto"),
            ini.ReadString(AccessSection, "User 1 password", "wuzy")};
}

void LoadInitInstallCode(const platform::IniFile& ini)
{
    const std::string code = ini.ReadString(AccessSection, "Init install code", InitInstallCodeDefault);
    // The preset string is four digits and parses, so InitInstallCode is always set.
    if (!ParseAccessCode(code.c_str(), InitInstallCode))
        ParseAccessCode(InitInstallCodeDefault, InitInstallCode);
}
