/*
 * Holds the language file's texts under lowercase section and key names with trimmed values, so
 * lookups ignore case and blanks.
 */
#include "app/language_texts.h"

#include "app/ini_file.h"
#include "app/text_utils.h"

namespace krv {

namespace {

// The longest text a language key may hold, in characters.
constexpr std::size_t kLanguageTextLength = 255;

} // namespace

void LanguageTexts::Load(const std::filesystem::path& file) {
    // Cleared first, so a missing or unreadable file leaves no texts and every lookup gives an
    // empty string.
    sections_.clear();
    IniFile ini;
    if (!ini.Load(file))
        return;
    for (const std::string& section : ini.Sections()) {
        auto& keys = sections_[AsciiLower(section)];
        for (const std::string& key : ini.Keys(section)) {
            const std::string value = ini.Value(section, key).value_or("");
            // Values are cut to kLanguageTextLength characters first, then trimmed.
            keys[AsciiLower(key)] = TrimBlanks(CutUtf8Characters(value, kLanguageTextLength));
        }
    }
}

std::string LanguageTexts::GetLanguageText(std::string_view section, std::string_view key) const {
    const auto keys = sections_.find(AsciiLower(TrimBlanks(section)));
    if (keys == sections_.end())
        return {};
    const auto text = keys->second.find(AsciiLower(TrimBlanks(key)));
    return text == keys->second.end() ? std::string() : text->second;
}

std::string LanguageTexts::GetLanguageText(int key) const {
    // Numbered texts sit in section OTHER under their decimal key: 12 looks up key "12".
    return GetLanguageText("OTHER", std::to_string(key));
}

} // namespace krv
