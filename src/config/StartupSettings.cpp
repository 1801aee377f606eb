#include "config/StartupSettings.h"

#include "config/LinkSpeeds.h"
#include "platform/IniFile.h"

namespace {

class WriteBack {
public:
    WriteBack(platform::IniFile& ini, std::string& error)
        : ini_(ini)
        , error_(error)
    {
    }

    void Integer(const char* key, int value)
    {
        Guard([&] { ini_.WriteInteger(CommunicationSection, key, value); });
    }
    void String(const char* key, const std::string& value)
    {
        Guard([&] { ini_.WriteString(CommunicationSection, key, value); });
    }
    void Bool(const char* key, bool value)
    {
        Guard([&] { ini_.WriteBool(CommunicationSection, key, value); });
    }

private:
    template <class F> void Guard(F write)
    {
        try {
            write();
        } catch (const platform::EIniFileException& e) {
            if (error_.empty())
                error_ = e.what();
        }
    }

    platform::IniFile& ini_;
    std::string& error_;
};

int ReadPort(platform::IniFile& ini, const char* key, const StartupPorts& ports,
             const std::function<bool(int)>& open)
{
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
    WriteBack write(ini, s.WriteError);

    s.DataDir = ini.ReadString(CommunicationSection, "Dir", currentDir);
    write.String("Dir", s.DataDir);

    s.Local = ReadPort(ini, "Local", ports, ports.OpenLocal);
    write.Integer("Local", s.Local);
    s.Modem = ReadPort(ini, "Modem", ports, ports.OpenModem);
    write.Integer("Modem", s.Modem);

    s.PcModem = ini.ReadInteger(CommunicationSection, "PC<->Modem", -1);
    if (s.PcModem < 110 || s.PcModem > 115200) {
        s.PcModem = 115200;
        write.Integer("PC<->Modem", s.PcModem);
        s.PcModem = ini.ReadInteger(CommunicationSection, "PC<->Modem", s.PcModem);
    }
    if (!IsModemRate(s.PcModem))
        s.PcModem = 115200;
    write.Integer("PC<->Modem", s.PcModem);

    s.VelorModem = ini.ReadInteger(CommunicationSection, "VELOR<->Modem", -1);
    if (!IsLocalSpeed(s.VelorModem))
        s.VelorModem = 4800;
    write.Integer("VELOR<->Modem", s.VelorModem);

    s.Switch = ini.ReadString(CommunicationSection, "Switch", "+++");
    write.String("Switch", s.Switch);

    s.PhoneTab = ini.ReadBool(CommunicationSection, "PhoneTab", false);
    write.Bool("PhoneTab", s.PhoneTab);
    return s;
}
