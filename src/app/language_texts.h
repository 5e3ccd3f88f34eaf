#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace krv {

// Marks a literal language key (section OTHER) in a table, so the check of the language files
// finds it.
constexpr int LanguageKey(int key) {
    return key;
}

// The texts of the active language file ("english.ini" or "chinese.ini"), looked up by section
// and key. A missing file, section or key gives the empty text; values are trimmed and cut to
// 255 characters.
class LanguageTexts {
public:
    // Reads the file; a file that cannot be read leaves every lookup empty.
    void Load(const std::filesystem::path& file);

    std::string GetLanguageText(std::string_view section, std::string_view key) const;
    // The common form: section OTHER, key given as a number.
    std::string GetLanguageText(int key) const;

private:
    std::map<std::string, std::map<std::string, std::string>> sections_;
};

} // namespace krv
