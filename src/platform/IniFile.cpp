#include "platform/IniFile.h"

#include "platform/SafeFile.h"
#include "platform/WindowsDir.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <vector>

namespace platform {
namespace {

struct Line {
    std::string text;  // without its line ending
    std::string ending;
};

std::vector<Line> SplitLines(const std::string& bytes)
{
    std::vector<Line> lines;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const auto nl = bytes.find('\n', pos);
        const std::size_t next = nl == std::string::npos ? bytes.size() : nl + 1;
        std::size_t textEnd = nl == std::string::npos ? bytes.size() : nl;
        if (textEnd > pos && bytes[textEnd - 1] == '\r')
            --textEnd;
        lines.push_back({bytes.substr(pos, textEnd - pos), bytes.substr(textEnd, next - textEnd)});
        pos = next;
    }
    return lines;
}

std::string Trim(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

bool SameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

bool Unreadable(const std::string& text) { return text.find('\0') != std::string::npos; }

// The section name of a "[section]" line.
std::optional<std::string> SectionOf(const std::string& text)
{
    if (Unreadable(text))
        return std::nullopt;
    const std::string t = Trim(text);
    if (t.empty() || t.front() != '[')
        return std::nullopt;
    const auto close = t.find(']');
    if (close == std::string::npos)
        return std::nullopt;
    return Trim(t.substr(1, close - 1));
}

struct KeyValue {
    std::string key;
    std::string value;
};

std::optional<KeyValue> KeyValueOf(const std::string& text)
{
    if (Unreadable(text))
        return std::nullopt;
    const auto eq = text.find('=');
    if (eq == std::string::npos)
        return std::nullopt;
    return KeyValue{Trim(text.substr(0, eq)), Trim(text.substr(eq + 1))};
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Index of the first "[section]" line that matches, or -1.
int FindSection(const std::vector<Line>& lines, const std::string& section)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (auto name = SectionOf(lines[i].text); name && SameName(*name, section))
            return int(i);
    return -1;
}

// The lines of the section that starts at `header`: [header + 1, end).
int SectionEnd(const std::vector<Line>& lines, int header)
{
    int i = header + 1;
    while (i < int(lines.size()) && !SectionOf(lines[i].text))
        ++i;
    return i;
}

int FindKey(const std::vector<Line>& lines, int header, const std::string& key)
{
    const int end = SectionEnd(lines, header);
    for (int i = header + 1; i < end; ++i)
        if (auto kv = KeyValueOf(lines[i].text); kv && SameName(kv->key, key))
            return i;
    return -1;
}

} // namespace

IniFile::IniFile(std::string path)
    : path_(std::move(path))
{
}

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& fallback) const
{
    const auto lines = SplitLines(ReadAll(path_));
    const int header = FindSection(lines, section);
    if (header < 0)
        return fallback;
    const int at = FindKey(lines, header, key);
    if (at < 0)
        return fallback;
    std::string value = KeyValueOf(lines[at].text)->value;
    return value.size() > MaxValueLength ? fallback : value;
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
    return ParseProfileInteger(ReadString(section, key, {}), value) ? value : fallback;
}

bool IniFile::ReadBool(const std::string& section, const std::string& key, bool fallback) const
{
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void IniFile::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    const std::string old = ReadAll(path_);
    auto lines = SplitLines(old);
    const std::string nl = old.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    const std::string entry = key + "=" + value;

    const int header = FindSection(lines, section);
    if (header < 0) {
        if (!lines.empty() && lines.back().ending.empty())
            lines.back().ending = nl;
        lines.push_back({"[" + section + "]", nl});
        lines.push_back({entry, nl});
    } else if (const int at = FindKey(lines, header, key); at >= 0) {
        lines[at].text = KeyValueOf(lines[at].text)->key + "=" + value;
    } else {
        // after the last non-blank line of the section
        int insert = SectionEnd(lines, header);
        while (insert > header + 1 && Trim(lines[insert - 1].text).empty())
            --insert;
        if (lines[insert - 1].ending.empty())
            lines[insert - 1].ending = nl;
        lines.insert(lines.begin() + insert, Line{entry, nl});
    }

    std::string bytes;
    for (const auto& line : lines)
        bytes += line.text + line.ending;
    const auto slash = path_.find_last_of('/');
    if (slash != std::string::npos)
        MakeDirectories(path_.substr(0, slash));
    if (!ReplaceFile(path_, bytes.data(), bytes.size()))
        throw EIniFileException("Unable to write to " + path_);
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, int value)
{
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(const std::string& section, const std::string& key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}

} // namespace platform
