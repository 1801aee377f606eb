#pragma once

#include "platform/IniFile.h"

#include <string>

// Writes values back to the settings file as one batch: the writes wait, and
// Finish() puts them all into the file in one rewrite. An "Unable to write to
// ..." is kept and the batch goes on, so that a file that cannot be written
// never stops what reads it: the values read serve all the same, and the
// caller reports the error once. Every batch ends in Finish().
class SettingsWriteBack {
public:
    SettingsWriteBack(platform::IniFile& ini, std::string& error) : ini_(ini), error_(error)
    {
        ini_.HoldWrites();
    }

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
    void Finish()
    {
        Guard([&] { ini_.UpdateFile(); });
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
