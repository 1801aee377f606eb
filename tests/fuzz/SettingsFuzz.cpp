// Every reader of the settings file on any q_link.ini. The input becomes the
// file of a Windows directory of our own (on a memory filesystem where there
// is one, so that the write-backs cost no disk), and the readers run on it as
// a session meets them: the start's install code and [Communication] keys
// with their write-back, the log-in's passwords and fixed key, the telephone
// line page's modem list, then a modem process's scripts with their
// write-back, round constant and handshake constants. No port is opened: the
// probe finds the odd ones free, and the modem's fails to open on COM5.
//
// No write-back may fail; a second start and a second modem process read
// back what the first wrote and come to the same settings, the second start
// without changing a byte; after the list the default modem is key "0"; an
// install code is four decimal digits; and a second session like the first
// changes no byte of the file: whatever a session writes, the next one finds
// again where it was written.
#include "config/AccessSettings.h"
#include "config/CfgImage.h"
#include "config/ModemSettings.h"
#include "config/SettingsFile.h"
#include "config/SettingsWriteBack.h"
#include "config/StartupSettings.h"
#include "link/ModemScripts.h"
#include "platform/WindowsDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

static bool operator==(const ModemScriptEntry& a, const ModemScriptEntry& b)
{
    return a.Command == b.Command && a.Answer == b.Answer && a.Timeout == b.Timeout;
}

namespace {

std::string SettingsPath;

void RemoveWindowsDirectory() { std::filesystem::remove_all(platform::WindowsDirectory()); }

void Check(bool holds)
{
    if (!holds)
        __builtin_trap();
}

StartupSettings Start()
{
    platform::IniFile ini = SettingsFile();
    LoadInitInstallCode(ini);
    return ReadStartupSettings(ini, "/start",
                               StartupPorts{
                                   .Probe = [](int port) { return port % 2 == 1; },
                                   .OpenLocal = [](int) { return true; },
                                   .OpenModem = [](int port) { return port != 5; },
                               });
}

ModemScripts ModemProcess()
{
    platform::IniFile ini = SettingsFile();
    ModemScripts scripts = LoadModemScripts(ini);
    Check(scripts.WriteError.empty());
    RoundConstant();
    ReadHandshakeConstants();
    LoadFixedKey();
    return scripts;
}

std::string FileBytes()
{
    std::ifstream in(SettingsPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// One session as it meets the readers, with what each reader must hold to.
void Session()
{
    const StartupSettings start = Start();
    Check(start.WriteError.empty());
    Check(InitInstallCode[0] >> 4 <= 9 && (InitInstallCode[0] & 15) <= 9 && InitInstallCode[1] >> 4 <= 9
          && (InitInstallCode[1] & 15) <= 9);
    const std::string started = FileBytes();
    const StartupSettings again = Start();
    Check(again.DataDir == start.DataDir && again.Local == start.Local && again.Modem == start.Modem
          && again.PcModem == start.PcModem && again.VelorModem == start.VelorModem && again.Switch == start.Switch
          && again.PhoneTab == start.PhoneTab && again.WriteError.empty());
    Check(FileBytes() == started);

    {
        const platform::IniFile login = SettingsFile();
        ReadDefaultPasswords(login);
        Check(LoadFixedKey(login).roundConstant == RoundConstant());
    }
    {
        platform::IniFile page = SettingsFile();
        std::string error;
        SettingsWriteBack write(page, error);
        ReadModemList(page, write);
        write.Finish();
        Check(error.empty());
        Check(SettingsFile().ReadString(ModemDatabaseSection, "0", "") == DefaultModemName);
    }

    const ModemScripts scripts = ModemProcess();
    const ModemScripts reread = ModemProcess();
    Check(reread.ModemName == scripts.ModemName && reread.ModemCommandCount == scripts.ModemCommandCount
          && reread.ModemInitCommands == scripts.ModemInitCommands
          && reread.ModemDialScript == scripts.ModemDialScript);
}

} // namespace

// Every reader reads the file into a buffer with 64 KB of room to grow. Under
// the sanitizer's default quarantine of 256 MB each such buffer is memory the
// process has never touched, and its page faults cost more than the readers;
// a quarantine of 16 MB, many inputs' worth, still catches any use after free
// within one input.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::filesystem::path base = "/dev/shm";
    std::error_code error;
    if (!std::filesystem::is_directory(base, error))
        base = std::filesystem::temp_directory_path();
    std::string dir = (base / "velor-fuzz-settings-XXXXXX").string();
    if (!mkdtemp(dir.data()))
        std::abort();
    setenv("VELOR_WINDIR", dir.c_str(), 1);
    SettingsPath = platform::ProfilePath("q_link.ini");
    std::atexit(RemoveWindowsDirectory);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::ofstream(SettingsPath, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    Session();
    const std::string afterOne = FileBytes();
    Session();
    Check(FileBytes() == afterOne);
    return 0;
}
