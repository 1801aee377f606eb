#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The lines of a profile (ini) file held in memory, read and changed with the
// habits of the platform's profile services: "[section]" lines and
// "key=value" lines, names compared without regard to case, the first matching
// section and key win, and a change touches only the line of its key, keeping
// every other line byte for byte. A line that holds a zero byte is kept but
// never read.
//
// The bytes stay as they are, with an index of the section lines beside them,
// so that a large file costs one pass to read and a look-up only its section.
class IniText {
public:
    explicit IniText(std::string bytes = {});

    // The value of a key, without the blanks around it; nullopt when missing.
    // It points into the text and lasts until the next change.
    std::optional<std::string_view> Value(std::string_view section, std::string_view key) const;

    // Changes the key's line, or adds it after the last non-blank line of its
    // section, or adds the section at the end.
    void Set(std::string_view section, std::string_view key, std::string_view value);

    const std::string& Bytes() const { return bytes_; }

private:
    struct Line {
        std::size_t begin, textEnd, next; // the text is [begin, textEnd), its ending [textEnd, next)
    };
    // The lines of one section after its "[section]" line.
    struct Section {
        Line header;
        std::size_t end;
    };

    Line LineAt(std::size_t begin) const;
    std::string_view Text(const Line& line) const;
    std::optional<Section> FindSection(std::string_view name) const;
    std::optional<Line> FindKey(const Section& section, std::string_view key) const;
    void Splice(std::size_t at, std::size_t length, std::string_view with);

    std::string bytes_;
    std::vector<std::size_t> headers_; // where each "[section]" line begins, in order
    std::string_view newline_;         // the file's own: "\r\n" or "\n"
};

} // namespace platform
