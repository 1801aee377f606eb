/*
 * Reads a profile file once into an IniText and answers reads from it. Writes change the text at
 * once and queue a Change. UpdateFile writes the queue out, first rereading the file and replaying
 * the queue when the file's stamp differs.
 */
#include "platform/IniFile.h"

#include "platform/ReadFile.h"
#include "platform/SafeFile.h"
#include "platform/WindowsDir.h"

#include <cassert>
#include <climits>
#include <exception>
#include <limits>

namespace platform {
namespace {

IniText ReadText(const std::string& path, FileRead& result, FileStamp& stamp)
{
    std::string bytes;
    // No size limit; the stamp taken here is what UpdateFile compares against.
    result = ReadRegularFile(path, bytes, std::numeric_limits<std::size_t>::max(), &stamp);
    return IniText(std::move(bytes));
}

} // namespace

IniFile::IniFile(std::string path)
    : path_(std::move(path))
{
    // The read outcome is dropped here and checked only when writing.
    FileRead ignored;
    text_ = ReadText(path_, ignored, stamp_);
}

IniFile::~IniFile()
{
    // a batch whose writes were held must end in UpdateFile(), or they are lost
    assert(waiting_.empty() || std::uncaught_exceptions() > 0);
}

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& fallback) const
{
    const auto value = text_.Value(section, key);
    if (!value || value->size() > MaxValueLength)
        return fallback;
    return std::string(*value);
}

bool ParseProfileInteger(const std::string& text, int& value)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i == text.size())
        return false;
    long long v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        v = v * 10 + (text[i] - '0');
        // Stopping at INT_MAX + 1 keeps v from overflowing on long digit strings and still lets
        // "-2147483648" through; "+2147483648" is then rejected below.
        if (v > 1LL + INT_MAX)
            return false;
    }
    v = negative ? -v : v;
    if (v < INT_MIN || v > INT_MAX)
        return false;
    value = int(v);
    return true;
}

int IniFile::ReadInteger(const std::string& section, const std::string& key, int fallback) const
{
    int value = 0;
    // A missing or oversized key reads as an empty string, which fails to parse and so gives the
    // fallback.
    return ParseProfileInteger(ReadString(section, key, {}), value) ? value : fallback;
}

bool IniFile::ReadBool(const std::string& section, const std::string& key, bool fallback) const
{
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void IniFile::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    text_.Set(section, key, value);
    // Queued even when not held, since UpdateFile writes only what is queued.
    waiting_.push_back({section, key, value});
    if (!held_)
        UpdateFile();
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, int value)
{
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(const std::string& section, const std::string& key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}

void IniFile::UpdateFile()
{
    if (waiting_.empty())
        return;
    const auto changes = std::move(waiting_);
    // A moved-from vector has unspecified contents; clearing it keeps the destructor's assert true
    // even when the rewrite below throws.
    waiting_.clear();

    // Unless the file changed since it was read, the lines in memory are the
    // file's with the changes made; else the changes go onto the file as it is.
    if (StampOf(path_) != stamp_ || stamp_ == FileStamp{}) {
        FileRead read;
        text_ = ReadText(path_, read, stamp_);
        if (read != FileRead::Read && read != FileRead::Missing)
            throw EIniFileException("Unable to write to " + path_);
        for (const auto& c : changes)
            text_.Set(c.section, c.key, c.value);
    }
    const std::string& bytes = text_.Bytes();
    const auto slash = path_.find_last_of('/');
    if (slash != std::string::npos)
        MakeDirectories(path_.substr(0, slash));
    if (!ReplaceFile(path_, bytes.data(), bytes.size()))
        throw EIniFileException("Unable to write to " + path_);
    // Restamped so the next UpdateFile can reuse text_ without rereading.
    stamp_ = StampOf(path_);
}

} // namespace platform
