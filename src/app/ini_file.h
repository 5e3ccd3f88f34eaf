#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

// A settings file in INI syntax: "[section]" headers, "key=value" lines and ";" comment lines,
// UTF-8 with or without a byte order mark, CRLF or LF line ends. Section and key names compare
// without regard to case; names and values are trimmed of blanks. As with Windows INI files, the
// first section of a name and the first key of a name in it win, and lines before the first
// section are not readable. Saving writes back every line it did not change exactly as read.
class IniFile {
public:
    // Replaces the contents with the file's; false (and nothing held) when it cannot be read.
    bool Load(const std::filesystem::path& file);

    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    // Each section name once, in file order.
    std::vector<std::string> Sections() const;
    // Each key name of the section once, in file order; empty for a missing section.
    std::vector<std::string> Keys(std::string_view section) const;

    // Changes the key in place, or adds it at the end of its section (the section at the end of
    // the file). Line breaks in the value become blanks, so a value never spills into a new line.
    void Set(std::string_view section, std::string_view key, std::string_view value);

    // Writes the whole file through a temporary file in the same folder; false when it fails,
    // in which case the file on disk is unchanged.
    bool Save(const std::filesystem::path& file) const;

private:
    struct Line {
        std::string text; // the line as written to the file
        std::string key;  // trimmed key name; empty for headers, comments and other lines
        std::string value;
    };
    struct Section {
        std::string name;
        std::string header;
        std::vector<Line> lines;
    };

    const Section* FindSection(std::string_view name) const;
    Section* FindSection(std::string_view name);

    std::vector<std::string> preamble_; // lines before the first section
    std::vector<Section> sections_;
    bool byteOrderMark_ = false;
    std::string lineEnd_ = "\n";
};

} // namespace krv
