#include "config/ModemSettings.h"

#include "config/StartupSettings.h"
#include "platform/IniFile.h"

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
