#pragma once

#include <array>
#include <string>
#include <vector>

namespace platform {
class IniFile;
}

// The two command lists a modem process runs: the active modem's init commands
// from its section of the settings file, and the dial script built from the
// dialling options and the panel's own telephone number in the image.

// One step of a modem script.
struct ModemScriptEntry {
    std::string Command; // sent to the modem; an empty command is skipped
    std::string Answer;  // awaited anywhere in the reply, in any letter case; empty: nothing awaited
    int Timeout = 0;     // ticks of 100 ms; without an awaited answer, a pause
};

constexpr int MaxModemCommands = 100;
constexpr int DialScriptSize = 16;
// Dial script entries 1..14 end the connection script; 15 is the escape to
// command mode, 16 the hang-up.
constexpr int DialScriptConnectEntries = 14;
constexpr int EscapeEntry = 15;
constexpr int HangUpEntry = 16;

// What a modem section holds when it holds nothing: the built-in init commands.
extern const std::array<ModemScriptEntry, 13> DefaultModemCommands;

struct ModemScripts {
    std::string ModemName;
    int ModemCommandCount = 0; // at most 100; zero or less: no init commands
    std::vector<ModemScriptEntry> ModemInitCommands;   // entry n at n - 1
    std::array<ModemScriptEntry, DialScriptSize> ModemDialScript; // entry n at n - 1
    // The first "Unable to write to ..." met while writing missing keys back;
    // the values read serve all the same.
    std::string WriteError;

    const ModemScriptEntry& InitCommand(int n) const { return ModemInitCommands[std::size_t(n - 1)]; }
    const ModemScriptEntry& DialEntry(int n) const { return ModemDialScript[std::size_t(n - 1)]; }
};

// Builds both lists from the settings file and the image as they are now,
// writing the built-in values back where the active modem's section lacks them.
ModemScripts LoadModemScripts(platform::IniFile& ini);

// The number the modem dials: the panel's own number without its dots.
std::string PanelDialNumber();
