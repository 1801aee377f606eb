#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// What a profile writer raises when the file cannot be written.
class EIniFileException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A profile (ini) file with the habits of the platform's profile services:
// "[section]" lines and "key=value" lines, names compared without regard to
// case, the first matching section and key win, and a write changes only the
// line of its key, keeping every other line of the file byte for byte. The file
// is opened for each read or write and closed again; nothing is cached.
//
// A line that holds a zero byte is kept but never read as a key. A value of
// more than MaxValueLength bytes counts as missing, as the profile services
// cannot hand it over whole.
class IniFile {
public:
    static constexpr std::size_t MaxValueLength = 2047;

    explicit IniFile(std::string path);

    const std::string& FileName() const { return path_; }

    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& fallback) const;
    // Decimal integers; anything else, or a number out of range, reads as the fallback.
    int ReadInteger(const std::string& section, const std::string& key, int fallback) const;
    // Any integer other than 0 is true.
    bool ReadBool(const std::string& section, const std::string& key, bool fallback) const;

    // Raise EIniFileException "Unable to write to <file>" when the file cannot be written.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, int value);
    void WriteBool(const std::string& section, const std::string& key, bool value);

private:
    std::string path_;
};

// Parses the value as the profile services' integer reader does; false when it is not one.
bool ParseProfileInteger(const std::string& text, int& value);

} // namespace platform
