#pragma once

#include <functional>
#include <string>

namespace platform {
class IniFile;
}

// The settings file as the start reads it: section "Communication", key by key,
// each value validated and written back, so that after one start the file
// holds every key the start reads. The file is read once and written once.
constexpr const char* CommunicationSection = "Communication";

struct StartupSettings {
    std::string DataDir;       // "Dir": where the user database lives
    int Local = -1;            // COM port of the local link, -1 none
    int Modem = -1;            // COM port of the modem, -1 none
    int PcModem = 115200;      // "PC<->Modem": modem port rate
    int VelorModem = 4800;     // "VELOR<->Modem": local link speed
    std::string Switch = "+++";// escape text of the modem script
    bool PhoneTab = false;     // whether the editor shows the phone-line page
    std::string WriteError;    // "Unable to write to ..." when the write-back failed
};

struct StartupPorts {
    // The free-port probe of COMn (n = 1..8).
    std::function<bool(int)> Probe;
    // Open the local or modem port on COMn at once; false when it did not open.
    std::function<bool(int)> OpenLocal;
    std::function<bool(int)> OpenModem;
};

// Reads the keys in the order the start needs them, opening each configured
// port as soon as its number has been read, and writes them back in one
// rewrite at the end. A file that cannot be written (or read) does not stop the
// start: the values read (or the defaults) are used and the write error is
// handed back for the caller to report.
StartupSettings ReadStartupSettings(platform::IniFile& ini, const std::string& currentDir,
                                    const StartupPorts& ports);
