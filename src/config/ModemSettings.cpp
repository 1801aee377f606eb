/*
 * Reads the modem options from the settings file. Only the modem list writes anything back, and it
 * does so through the caller's batch, which the caller must finish.
 */
#include "config/ModemSettings.h"

#include "config/SettingsWriteBack.h"
#include "config/StartupSettings.h"
#include "platform/IniFile.h"

namespace {

// Keys "0" through "100".
constexpr int ModemListKeys = 101; // "0" .. "100"

} // namespace

ModemDialSettings ReadModemDialSettings(const platform::IniFile& ini)
{
    return {
        .Bell = ini.ReadInteger(CommunicationSection, "Bell", 0),
        .DialType = ini.ReadInteger(CommunicationSection, "Dial type", 0),
        .DetectLineTone = ini.ReadInteger(CommunicationSection, "Detect line tone", 0),
        .Speaker = ini.ReadInteger(CommunicationSection, "Speaker", 0),
    };
}

std::string ReadActiveModemName(const platform::IniFile& ini, const std::string& fallback)
{
    return ini.ReadString(ActiveModemSection, "Name", fallback);
}

std::vector<std::string> ReadModemList(const platform::IniFile& ini, SettingsWriteBack& write)
{
    // Key "0" is written when it is missing or holds another name. The write waits in the batch.
    if (ini.ReadString(ModemDatabaseSection, "0", "") != DefaultModemName)
        write.String(ModemDatabaseSection, "0", DefaultModemName);
    // The list starts with the default name whatever the file holds.
    std::vector<std::string> names{DefaultModemName};
    for (int key = 1; key < ModemListKeys; ++key)
        if (std::string name = ini.ReadString(ModemDatabaseSection, std::to_string(key), ""); !name.empty())
            names.push_back(name);
    return names;
}
