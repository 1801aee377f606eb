#pragma once

#include "platform/IniFile.h"

#include <string>

// Writes values back to the settings file, keeping the first "Unable to write
// to ..." met and going on, so that a file that cannot be written never stops
// what reads it: the values read serve all the same, and the caller reports
// the error once.
class SettingsWriteBack {
public:
    SettingsWriteBack(platform::IniFile& ini, std::string& error) : ini_(ini), error_(error) {}

    void String(const std::string& section, const std::string& key, const std::string& value)
    {
        Guard([&] { ini_.WriteString(section, key, value); });
    }
    void Integer(const std::string& section, const std::string& key, int value)
    {
        Guard([&] { ini_.WriteInteger(section, key, value); });
    }
    void Bool(const std::string& section, const std::string& key, bool value)
    {
        Guard([&] { ini_.WriteBool(section, key, value); });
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
