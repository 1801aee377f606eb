#pragma once

#include "platform/IniFile.h"

// The program's settings file, "q_link.ini" in the Windows directory. Each read
// or write opens it and closes it again.
platform::IniFile SettingsFile();
