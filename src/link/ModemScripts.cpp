/*
 * Builds the active modem's init command list and its 16-entry dial script from the settings file,
 * writing built-in values back for missing keys. One SettingsWriteBack serves both loaders and
 * records the first write failure, and its Finish runs only after both. LoadInitCommands reads the
 * modem name and the command count, then the C_n, A_n and T_n keys of each entry. BuildDialScript
 * then fills the dial script from the dialling options, the chosen modulation command, the escape
 * text and the panel's number.
 */
#include "link/ModemScripts.h"

#include "config/ImageCodec.h"
#include "config/MemoryMap.h"
#include "config/ModemSettings.h"
#include "config/SettingsWriteBack.h"
#include "config/StartupSettings.h"
#include "platform/IniFile.h"

#include <algorithm>

namespace {

// What a modem section holds in place of a missing key.
constexpr char Missing[] = "M_ERROR";
constexpr int DefaultCommandCount = 13;
// An entry numbered past the built-in table falls back to an empty command and answer with 10
// ticks, so it becomes a 1 s pause.
constexpr int TimeoutBeyondDefaults = 10; // ticks

// A text key of the modem section; a missing one, or one that holds the
// marker of a missing one, takes its default, which is written back.
std::string ModemText(platform::IniFile& ini, SettingsWriteBack& write, const std::string& section,
                      const std::string& key, const std::string& fallback)
{
    std::string value = ini.ReadString(section, key, Missing);
    if (value == Missing) {
        value = fallback;
        write.String(section, key, value);
    }
    return value;
}

ModemScriptEntry InitCommand(platform::IniFile& ini, SettingsWriteBack& write, const std::string& section, int n)
{
    // n counts from 1, so entries 1..13 map to DefaultModemCommands[0..12], and entry 14 already
    // takes the empty fallback.
    const bool builtIn = n <= int(DefaultModemCommands.size());
    const ModemScriptEntry fallback = builtIn ? DefaultModemCommands[std::size_t(n - 1)]
                                              : ModemScriptEntry{"", "", TimeoutBeyondDefaults};
    const std::string number = std::to_string(n);
    ModemScriptEntry entry;
    entry.Command = ModemText(ini, write, section, "C_" + number, fallback.Command);
    entry.Answer = ModemText(ini, write, section, "A_" + number, fallback.Answer);
    // A missing T_n reads as -1; a stored negative value is also replaced by the default and
    // rewritten.
    entry.Timeout = ini.ReadInteger(section, "T_" + number, -1);
    if (entry.Timeout < 0) {
        entry.Timeout = fallback.Timeout;
        write.Integer(section, "T_" + number, entry.Timeout);
    }
    return entry;
}

void LoadInitCommands(platform::IniFile& ini, SettingsWriteBack& write, ModemScripts& s)
{
    s.ModemName = ReadActiveModemName(ini, DefaultModemName);
    write.String(ActiveModemSection, "Name", s.ModemName);
    // A stored count above 100 is cut to 100 and written back as 100; a count of zero or less
    // leaves the loop below empty.
    s.ModemCommandCount = std::min(ini.ReadInteger(ActiveModemSection, "Commands", DefaultCommandCount),
                                   MaxModemCommands);
    write.Integer(ActiveModemSection, "Commands", s.ModemCommandCount);
    // Entries are pushed in order, so entry n lands at index n - 1, which
    // ModemScripts::InitCommand relies on.
    for (int n = 1; n <= s.ModemCommandCount; ++n)
        s.ModemInitCommands.push_back(InitCommand(ini, write, s.ModemName, n));
}

// Bell 0 and 1 dial with ";" to stay in command mode and then answer; any
// other value dials straight into the connection.
void BuildDialScript(platform::IniFile& ini, SettingsWriteBack& write, ModemScripts& s)
{
    const ModemDialSettings dial = ReadModemDialSettings(ini);
    // written when missing, whichever of the two is used
    ModemText(ini, write, s.ModemName, "C_V21", "ATB0");
    ModemText(ini, write, s.ModemName, "C_Bell103", "ATB1");
    // Any odd Bell value selects the Bell 103 command and any even one V.21; e.g. Bell 0
    // dials-then-answers with V.21 and Bell 1 with Bell 103.
    const bool bell103 = dial.Bell % 2 != 0;
    const std::string modulation = bell103 ? ini.ReadString(s.ModemName, "C_Bell103", "ATB1")
                                           : ini.ReadString(s.ModemName, "C_V21", "ATB0");
    // DialType 0 dials with pulse ("ATDP"); any other value dials with tone ("ATDT").
    const std::string dialCommand = std::string("ATD") + (dial.DialType == 0 ? "P" : "T") + PanelDialNumber();
    const bool dialThenAnswer = dial.Bell == 0 || dial.Bell == 1;

    auto& d = s.ModemDialScript;
    d[0] = {dial.DetectLineTone == 0 ? "ATX0" : "ATX4", "OK", 10};
    d[1] = {dial.Speaker == 0 ? "ATM0" : "ATM2", "OK", 10};
    d[2] = {modulation, "OK", 10};
    for (int i = 3; i <= 10; ++i)
        d[std::size_t(i)] = {"ATE0", "OK", 10};
    d[11] = {"ATH1", "OK", 20};
    if (dialThenAnswer) {
        d[12] = {dialCommand + ";", "OK", 1200};
        d[13] = {"ATA", "CONNECT", 1200};
    } else {
        // A plain "AT" fills entry 13, so that either way the dial and the wait for CONNECT (1200
        // ticks, 120 s) end the 14 connection entries.
        d[12] = {"AT", "OK", 20};
        d[13] = {dialCommand, "CONNECT", 1200};
    }
    // Entry 15 sends the Switch text of the communication section, "+++" by default, with 2.5 s
    // for OK; entry 16 hangs up with ATH0.
    d[14] = {ini.ReadString(CommunicationSection, "Switch", "+++"), "OK", 25};
    d[15] = {"ATH0", "OK", 10};
}

} // namespace

// Entries 1 and 12 await no answer, so their 10 ticks act as a pause; entry 13 has no command and
// is skipped.
const std::array<ModemScriptEntry, 13> DefaultModemCommands{{
    {"ATE0Q0V1W2", "", 10},
    {"AT&F", "OK", 10},
    {"ATE0Q0V1W2", "OK", 10},
    {"ATH0", "OK", 10},
    {"ATL2", "OK", 10},
    {"ATM1", "OK", 10},
    {"ATX4", "OK", 10},
    {"AT&K3", "OK", 10},
    {"ATE0Q0V1%C0\\N0S7=255S9=1S10=255", "OK", 10},
    {"ATS37=3", "OK", 10},
    {"ATF1", "OK", 10},
    {"ATI0", "", 10},
    {"", "", 1},
}};

std::string PanelDialNumber()
{
    std::string number = DecodeNumber(ModemNumber, mm::PanelPhoneNumber + 1);
    // Removes every '.', e.g. "12.34" dials as "1234".
    std::erase(number, '.');
    return number;
}

ModemScripts LoadModemScripts(platform::IniFile& ini)
{
    ModemScripts s;
    // Missing keys are written through this object, which keeps the first failure in s.WriteError
    // instead of stopping the load.
    SettingsWriteBack write(ini, s.WriteError);
    LoadInitCommands(ini, write, s);
    BuildDialScript(ini, write, s);
    write.Finish();
    return s;
}
