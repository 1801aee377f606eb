#pragma once

#include "platform/IniText.h"
#include "platform/ReadFile.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// What a profile writer raises when the file cannot be written.
class EIniFileException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A profile (ini) file with the habits of the platform's profile services (see
// IniText). A value of more than MaxValueLength bytes counts as missing, as
// the profile services cannot hand it over whole.
//
// One IniFile serves one batch of keys. Making it reads the file once; every
// read answers from those lines (and this object's own writes). A write goes
// to the file at once, unless the writes are held: then UpdateFile() puts them
// all into the file in one rewrite. A batch that reads and writes back:
//
//     platform::IniFile ini = SettingsFile();   // the file is read here, once
//     ini.HoldWrites();
//     const int bell = ini.ReadInteger("Communication", "Bell", 0);
//     ini.WriteInteger("Communication", "Bell", bell > 3 ? 0 : bell);
//     ...
//     ini.UpdateFile();                         // one rewrite; may raise
//
// The writes go onto the file as it is when they are written: should it have
// changed since it was read, it is read again first, so no line is lost. A file that cannot be written, and
// one that exists but cannot be read whole (a write never drops lines it
// could not read), raise EIniFileException "Unable to write to <file>" and
// stay as they were. A file that cannot be read reads as empty.
class IniFile {
public:
    static constexpr std::size_t MaxValueLength = 2047;

    explicit IniFile(std::string path);
    IniFile(IniFile&&) = default;
    IniFile& operator=(IniFile&&) = default;
    ~IniFile();

    const std::string& FileName() const { return path_; }

    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& fallback) const;
    // Decimal integers; anything else, or a number out of range, reads as the fallback.
    int ReadInteger(const std::string& section, const std::string& key, int fallback) const;
    // Any integer other than 0 is true.
    bool ReadBool(const std::string& section, const std::string& key, bool fallback) const;

    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, int value);
    void WriteBool(const std::string& section, const std::string& key, bool value);

    // From now on writes wait for UpdateFile().
    void HoldWrites() { held_ = true; }
    // Writes what is waiting, if anything, in one rewrite of the file.
    void UpdateFile();

private:
    struct Change {
        std::string section, key, value;
    };

    std::string path_;
    FileStamp stamp_; // of the file as read or last written; empty when there was none
    IniText text_;
    std::vector<Change> waiting_;
    bool held_ = false;
};

// Parses the value as the profile services' integer reader does; false when it is not one.
bool ParseProfileInteger(const std::string& text, int& value);

} // namespace platform
