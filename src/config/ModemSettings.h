#pragma once

#include <string>
#include <vector>

namespace platform {
class IniFile;
}
class SettingsWriteBack;

// The modem settings of the settings file that the telephone line page edits
// and every modem process reads again when it starts: the dialling options of
// section "Communication" and the choice of the active modem, whose own
// section holds its init commands.
constexpr const char* ActiveModemSection = "Active modem";
constexpr const char* ModemDatabaseSection = "Modem database";
constexpr const char* DefaultModemName = "Default modem";

struct ModemDialSettings {
    int Bell = 0;           // "Bell": 0 CCITT V.21, 1 Bell 103, 2 and 3 the same, answering
    int DialType = 0;       // "Dial type": 0 pulse dialling, any other value tone
    int DetectLineTone = 0; // "Detect line tone": 0 ignore, any other value wait for it
    int Speaker = 0;        // "Speaker": 0 off, any other value on
};

// The four dialling options as stored, each 0 when missing or no number. What
// a value out of the page's ranges means is up to the reader.
ModemDialSettings ReadModemDialSettings(const platform::IniFile& ini);

// "Active modem" / "Name", the fallback when missing.
std::string ReadActiveModemName(const platform::IniFile& ini, const std::string& fallback);

// The modems of section "Modem database": the values of keys "0" to "100" in
// key order, the empty ones left out. Key "0" is always "Default modem", and
// is written so whenever it holds anything else.
std::vector<std::string> ReadModemList(const platform::IniFile& ini, SettingsWriteBack& write);
