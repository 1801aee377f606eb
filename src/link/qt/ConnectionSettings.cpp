/*
 * Holds the steps the connection dialogs run on OK: running a step with its exception shown in an
 * error box, opening a port as 8N1 with the chosen stop bits, and storing port and speed values in
 * the settings file.
 */
#include "link/qt/ConnectionSettings.h"

#include "config/SettingsFile.h"
#include "config/StartupSettings.h"
#include "link/qt/Comm32.h"
#include "platform/qt/ErrorReport.h"
#include "platform/qt/Utf8Text.h"

#include <exception>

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

bool OpenChosenPort(TComm32& port, std::uint32_t baudRate, std::uint8_t stopBits)
{
    port.BaudRate = baudRate;
    port.ByteSize = 8;
    port.Parity = 0;
    port.StopBits = stopBits;
    if (port.OpenPort())
        return true;
    // OpenPort returned false, so the line could not be set up; the number is cleared so the port
    // counts as none.
    port.ClosePort();
    port.PortNumber = 0;
    return false;
}

void WriteLocalSettings(int port, int speed)
{
    platform::IniFile ini = SettingsFile();
    ini.WriteInteger(CommunicationSection, "Local", port);
    ini.WriteInteger(CommunicationSection, "VELOR<->Modem", speed);
}

void WriteModemRate(int rate)
{
    SettingsFile().WriteInteger(CommunicationSection, "PC<->Modem", rate);
}

void WriteModemPort(int port)
{
    SettingsFile().WriteInteger(CommunicationSection, "Modem", port);
}
