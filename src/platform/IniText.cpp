#include "platform/IniText.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

namespace platform {
namespace {

constexpr std::string_view CrLf = "\r\n";
constexpr std::string_view Lf = "\n";
constexpr auto npos = std::string_view::npos;

std::string_view Trim(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == npos)
        return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

bool Unreadable(std::string_view text) { return text.find('\0') != npos; }

// The name of a "[section]" line: up to the last ']' of the line, so that a
// name with a ']' of its own, as a modem's name may have, is found again under
// the name it was written with.
std::optional<std::string_view> SectionOf(std::string_view text)
{
    const std::string_view t = Trim(text);
    if (t.empty() || t.front() != '[' || Unreadable(text))
        return std::nullopt;
    const auto close = t.rfind(']');
    if (close == npos)
        return std::nullopt;
    return Trim(t.substr(1, close - 1));
}

struct KeyValue {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyValue> KeyValueOf(std::string_view text)
{
    const auto eq = text.find('=');
    if (eq == npos || Unreadable(text))
        return std::nullopt;
    return KeyValue{Trim(text.substr(0, eq)), Trim(text.substr(eq + 1))};
}

std::string Joined(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (std::string_view part : parts)
        text.append(part);
    return text;
}

} // namespace

IniText::IniText(std::string bytes)
    : bytes_(std::move(bytes))
{
    const std::string_view all = bytes_;
    newline_ = all.find(CrLf) != npos ? CrLf : Lf;
    // A section line is one whose first character after blanks is '[': only
    // the first '[' of each line is looked at, so every byte is seen once.
    for (std::size_t bracket = all.find('['); bracket != npos;) {
        const std::size_t begin = all.find_last_of('\n', bracket) + 1; // 0 when there is none
        const Line line = LineAt(begin);
        if (all.substr(begin, bracket - begin).find_first_not_of(" \t") == npos && SectionOf(Text(line)))
            headers_.push_back(begin);
        bracket = all.find('[', line.next);
    }
}

IniText::Line IniText::LineAt(std::size_t begin) const
{
    const auto nl = bytes_.find('\n', begin);
    const std::size_t next = nl == npos ? bytes_.size() : nl + 1;
    std::size_t textEnd = nl == npos ? bytes_.size() : nl;
    if (textEnd > begin && bytes_[textEnd - 1] == '\r')
        --textEnd;
    return {begin, textEnd, next};
}

std::string_view IniText::Text(const Line& line) const
{
    return std::string_view(bytes_).substr(line.begin, line.textEnd - line.begin);
}

std::optional<IniText::Section> IniText::FindSection(std::string_view name) const
{
    for (std::size_t i = 0; i < headers_.size(); ++i) {
        const Line header = LineAt(headers_[i]);
        if (const auto found = SectionOf(Text(header)); found && SameName(*found, name))
            return Section{header, i + 1 < headers_.size() ? headers_[i + 1] : bytes_.size()};
    }
    return std::nullopt;
}

std::optional<IniText::Line> IniText::FindKey(const Section& section, std::string_view key) const
{
    for (std::size_t at = section.header.next; at < section.end;) {
        const Line line = LineAt(at);
        if (auto kv = KeyValueOf(Text(line)); kv && SameName(kv->key, key))
            return line;
        at = line.next;
    }
    return std::nullopt;
}

std::optional<std::string_view> IniText::Value(std::string_view section, std::string_view key) const
{
    const auto found = FindSection(section);
    if (!found)
        return std::nullopt;
    const auto line = FindKey(*found, key);
    if (!line)
        return std::nullopt;
    return KeyValueOf(Text(*line))->value;
}

// Replaces bytes [at, at + length) and moves the section lines after them.
void IniText::Splice(std::size_t at, std::size_t length, std::string_view with)
{
    bytes_.replace(at, length, with);
    for (std::size_t& header : headers_)
        if (header >= at)
            header = header + with.size() - length;
}

void IniText::Set(std::string_view section, std::string_view key, std::string_view value)
{
    const auto found = FindSection(section);
    if (!found) {
        // after the last line, which needs its line break first
        if (!bytes_.empty() && bytes_.back() != '\n') {
            const auto nl = bytes_.rfind('\n');
            bytes_.replace(LineAt(nl == npos ? 0 : nl + 1).textEnd, npos, newline_);
        }
        headers_.push_back(bytes_.size());
        bytes_.append(Joined({"[", section, "]", newline_, key, "=", value, newline_}));
        return;
    }
    if (const auto line = FindKey(*found, key)) {
        const std::string entry = Joined({KeyValueOf(Text(*line))->key, "=", value}); // the key as the file spells it
        Splice(line->begin, line->textEnd - line->begin, entry);
        return;
    }
    // after the last non-blank line of the section (or its "[section]" line)
    Line last = found->header;
    for (std::size_t at = found->header.next; at < found->end;) {
        const Line line = LineAt(at);
        if (!Trim(Text(line)).empty())
            last = line;
        at = line.next;
    }
    const bool ended = last.next > last.textEnd && bytes_[last.next - 1] == '\n';
    const std::string entry = Joined({ended ? "" : newline_, key, "=", value, newline_});
    Splice(ended ? last.next : last.textEnd, ended ? 0 : last.next - last.textEnd, entry);
}

} // namespace platform
