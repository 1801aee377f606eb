/*
 * Reads the startup settings of section "Communication" and replaces values that are out of range.
 * It writes every value back in one batch, so that the file holds what the program uses. A write
 * error goes into WriteError, and reading goes on.
 */
#include "config/StartupSettings.h"

#include "config/LinkSpeeds.h"
#include "config/SettingsWriteBack.h"
#include "platform/IniFile.h"
#include "platform/SafeFile.h"

namespace {

int ReadPort(platform::IniFile& ini, const char* key, const StartupPorts& ports,
             const std::function<bool(int)>& open)
{
    // A missing key reads as -1. A port outside 1..8, or one that fails the probe or the open, is
    // returned as -1, and -1 is what is written back.
    const int port = ini.ReadInteger(CommunicationSection, key, -1);
    if (port < 1 || port > 8 || !ports.Probe(port) || !open(port))
        return -1;
    return port;
}

} // namespace

StartupSettings ReadStartupSettings(platform::IniFile& ini, const std::string& currentDir,
                                    const StartupPorts& ports)
{
    StartupSettings s;
    // This runs before the batch starts holding writes.
    platform::RemoveStaleTemporaries(ini.FileName());
    SettingsWriteBack write(ini, s.WriteError);

    s.DataDir = ini.ReadString(CommunicationSection, "Dir", currentDir);
    write.String(CommunicationSection, "Dir", s.DataDir);

    s.Local = ReadPort(ini, "Local", ports, ports.OpenLocal);
    write.Integer(CommunicationSection, "Local", s.Local);
    s.Modem = ReadPort(ini, "Modem", ports, ports.OpenModem);
    write.Integer(CommunicationSection, "Modem", s.Modem);

    s.PcModem = ini.ReadInteger(CommunicationSection, "PC<->Modem", -1);
    // A rate outside 110..115200 is replaced by 115200, and the key is then read again.
    if (s.PcModem < 110 || s.PcModem > 115200) {
        s.PcModem = 115200;
        write.Integer(CommunicationSection, "PC<->Modem", s.PcModem);
        s.PcModem = ini.ReadInteger(CommunicationSection, "PC<->Modem", s.PcModem);
    }
    // A rate inside the range but not in the table, such as 9000, becomes 115200.
    if (!IsModemRate(s.PcModem))
        s.PcModem = 115200;
    write.Integer(CommunicationSection, "PC<->Modem", s.PcModem);

    s.VelorModem = ini.ReadInteger(CommunicationSection, "VELOR<->Modem", -1);
    // A rate that is not a local speed, such as 9600, becomes 4800.
    if (!IsLocalSpeed(s.VelorModem))
        s.VelorModem = 4800;
    write.Integer(CommunicationSection, "VELOR<->Modem", s.VelorModem);

    s.Switch = ini.ReadString(CommunicationSection, "Switch", "+++");
    write.String(CommunicationSection, "Switch", s.Switch);

    s.PhoneTab = ini.ReadBool(CommunicationSection, "PhoneTab", false);
    write.Bool(CommunicationSection, "PhoneTab", s.PhoneTab);
    // Every held write reaches the file here. A failure at this point also lands in s.WriteError.
    write.Finish();
    return s;
}
