#include "link/qt/ConnectionSettings.h"

#include "platform/IniFile.h"
#include "platform/WindowsDir.h"
#include "platform/qt/Utf8Text.h"
#include "ui/ErrorReport.h"
#include "ui/StartupSettings.h"

#include <exception>

namespace {

platform::IniFile Settings()
{
    return platform::IniFile(platform::ProfilePath(SettingsFileName));
}

} // namespace

bool RunReportingErrors(QWidget* parent, const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const std::exception& e) { // ECommsError, EIniFileException
        ReportError(parent, Q(e.what()));
    }
    return false;
}

void WriteLocalSettings(int port, int speed)
{
    platform::IniFile ini = Settings();
    ini.WriteInteger(CommunicationSection, "Local", port);
    ini.WriteInteger(CommunicationSection, "VELOR<->Modem", speed);
}

void WriteModemRate(int rate)
{
    Settings().WriteInteger(CommunicationSection, "PC<->Modem", rate);
}

void WriteModemPort(int port)
{
    Settings().WriteInteger(CommunicationSection, "Modem", port);
}
