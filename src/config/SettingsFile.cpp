/*
 * Opens the settings file by its path in the Windows directory.
 */
#include "config/SettingsFile.h"

#include "platform/WindowsDir.h"

platform::IniFile SettingsFile() { return platform::IniFile(platform::ProfilePath("q_link.ini")); }
