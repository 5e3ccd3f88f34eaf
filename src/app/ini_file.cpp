/*
 * Reads an INI file into sections of lines that keep their raw text beside a parsed key and value,
 * answers lookups from the parsed parts, and writes the lines back in order. Load strips a byte
 * order mark, notes the line end and files each line under the last header seen, while lines
 * before any header go to a preamble that is only written back. Set rewrites or inserts lines, and
 * Save joins everything with the noted line end and replaces the file atomically.
 */
#include "app/ini_file.h"

#include "app/atomic_file.h"
#include "app/text_utils.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <utility>

namespace krv {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool ReadWholeFile(const std::filesystem::path& file, std::string& bytes) {
    std::error_code error;
    if (std::filesystem::is_directory(file, error))
        return false;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream contents;
    // An empty file copies nothing and still counts as read, giving empty bytes; only a read error
    // (bad) fails.
    contents << in.rdbuf();
    if (in.bad())
        return false;
    bytes = contents.str();
    return true;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    // Stopping once the text is empty means a final line end adds no empty line: "a\nb\n" gives
    // "a" and "b", while "a\n\nb" keeps the blank middle line.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string OneLine(std::string_view value) {
    std::string line(value);
    std::replace(line.begin(), line.end(), '\r', ' ');
    std::replace(line.begin(), line.end(), '\n', ' ');
    return line;
}

} // namespace

bool IniFile::Load(const std::filesystem::path& file) {
    *this = IniFile();
    std::string bytes;
    if (!ReadWholeFile(file, bytes))
        return false;

    std::string_view text = bytes;
    if (text.starts_with(kByteOrderMark)) {
        byteOrderMark_ = true;
        text.remove_prefix(kByteOrderMark.size());
    }
    const std::size_t firstBreak = text.find('\n');
    // The line end is judged from the first line alone; firstBreak > 0 keeps the index in range
    // when the text starts with a line break.
    if (firstBreak != std::string_view::npos && firstBreak > 0 && text[firstBreak - 1] == '\r')
        lineEnd_ = "\r\n";

    for (std::string_view raw : SplitLines(text)) {
        const std::string_view content = TrimBlanks(raw);
        if (content.starts_with('[')) {
            // A header without ']' takes the rest of the line as its name, because find gives npos
            // and the length then reaches past the end.
            const std::string_view name = content.substr(1, content.find(']') - 1);
            sections_.push_back({std::string(TrimBlanks(name)), std::string(raw), {}});
            continue;
        }
        Line line{std::string(raw), {}, {}};
        const std::size_t equals = content.find('=');
        // Comment lines and lines without '=' keep an empty key, so lookups pass over them while
        // Save still writes their text.
        if (!content.starts_with(';') && equals != std::string_view::npos) {
            line.key = TrimBlanks(content.substr(0, equals));
            line.value = TrimBlanks(content.substr(equals + 1));
        }
        if (sections_.empty())
            preamble_.push_back(line.text);
        else
            sections_.back().lines.push_back(std::move(line));
    }
    return true;
}

const IniFile::Section* IniFile::FindSection(std::string_view name) const {
    const auto found = std::find_if(sections_.begin(), sections_.end(), [&](const Section& s) {
        return EqualsIgnoreCase(s.name, TrimBlanks(name));
    });
    return found == sections_.end() ? nullptr : &*found;
}

IniFile::Section* IniFile::FindSection(std::string_view name) {
    return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

std::optional<std::string> IniFile::Value(std::string_view section, std::string_view key) const {
    const Section* found = FindSection(section);
    if (!found || TrimBlanks(key).empty())
        return std::nullopt;
    for (const Line& line : found->lines) {
        if (EqualsIgnoreCase(line.key, TrimBlanks(key)))
            return line.value;
    }
    return std::nullopt;
}

std::vector<std::string> IniFile::Sections() const {
    std::vector<std::string> names;
    for (const Section& section : sections_) {
        // A later section whose name was already seen is found as the earlier one, so only the
        // first of each name is listed.
        if (FindSection(section.name) == &section)
            names.push_back(section.name);
    }
    return names;
}

std::vector<std::string> IniFile::Keys(std::string_view section) const {
    std::vector<std::string> keys;
    const Section* found = FindSection(section);
    if (!found)
        return keys;
    for (const Line& line : found->lines) {
        const bool seen = std::any_of(keys.begin(), keys.end(), [&](const std::string& key) {
            return EqualsIgnoreCase(key, line.key);
        });
        if (!line.key.empty() && !seen)
            keys.push_back(line.key);
    }
    return keys;
}

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
    const std::string keyName(TrimBlanks(key));
    const std::string valueText(TrimBlanks(OneLine(value)));
    if (keyName.empty())
        return;
    Section* target = FindSection(section);
    if (!target) {
        const std::string name(TrimBlanks(section));
        sections_.push_back({name, "[" + name + "]", {}});
        target = &sections_.back();
    }
    for (Line& line : target->lines) {
        if (EqualsIgnoreCase(line.key, keyName)) {
            line.value = valueText;
            // The rewritten line keeps the key as spelled in the file but loses any spacing that
            // was around '='.
            line.text = line.key + "=" + valueText;
            return;
        }
    }
    // After the last key, so blank lines and comments that lead into the next section stay there.
    const auto lastKey = std::find_if(target->lines.rbegin(), target->lines.rend(),
                                      [](const Line& line) { return !line.key.empty(); });
    // base() of the reverse iterator is just past the last key line: with lines a=1, blank,
    // ;comment the new key lands after a=1, and in a section with no keys it goes first.
    target->lines.insert(lastKey.base(), Line{keyName + "=" + valueText, keyName, valueText});
}

bool IniFile::Save(const std::filesystem::path& file) const {
    // Each line, the last included, is followed by lineEnd_, so a file whose last line had no
    // break gains one on save.
    std::string text = byteOrderMark_ ? std::string(kByteOrderMark) : std::string();
    for (const std::string& line : preamble_)
        text += line + lineEnd_;
    for (const Section& section : sections_) {
        text += section.header + lineEnd_;
        for (const Line& line : section.lines)
            text += line.text + lineEnd_;
    }
    return WriteFileAtomically(file, text);
}

} // namespace krv
