// The two language files against each other and against every key the program's code looks up.

#include "app/ini_file.h"
#include "app/language_texts.h"
#include "app/text_utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace krv {
namespace {

namespace fs = std::filesystem;

// KRV_SOURCE_DIR is a macro, so the language files are read from the source tree.
const fs::path kLanguageFolder = fs::path(KRV_SOURCE_DIR) / "resources" / "language";
const std::vector<std::string> kLanguageFiles = {"english.ini", "chinese.ini"};
// Every language file must have exactly these sections, none missing and none extra.
const std::set<std::string> kSections = {"OTHER", "OPTION", "MSG"};
// A limit in characters, not bytes, which is why Utf8Length counts characters.
constexpr std::size_t kLongestText = 255;

// Reads the file as raw bytes, so the UTF-8 and duplicate checks see it exactly as stored.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Number of characters of a UTF-8 text, or nullopt when the bytes are not valid UTF-8.
std::optional<std::size_t> Utf8Length(std::string_view text) {
    // The lead byte's high bits give the sequence length. A byte below 0x80 takes one byte,
    // 110xxxxx two, 1110xxxx three and 11110xxx four; anything else, such as a stray continuation
    // byte, gives 0 and fails. Each following byte must be 10xxxxxx. For E4 B8 AD, E4>>4 is 0x0E,
    // so the length is 3; B8>>6 and AD>>6 are both 0x02, and the three bytes count as one
    // character.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++characters) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x06 ? 2
                                   : (lead >> 4) == 0x0E ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || i + length > text.size())
            return std::nullopt;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x02)
                return std::nullopt;
        i += length;
    }
    return characters;
}

// "SECTION/key" names of keys that appear more than once in their section: the reader keeps only
// the first, so a later copy would silently never show.
std::vector<std::string> DuplicateKeys(const std::string& content) {
    // Works on the raw text, because IniFile keeps only the first of a repeated key and so cannot
    // show the duplicates.
    std::map<std::string, int> seen;
    std::string section;
    std::istringstream lines(content);
    for (std::string line; std::getline(lines, line);) {
        const std::string_view text = TrimBlanks(line);
        if (text.empty() || text.front() == ';')
            continue;
        if (text.front() == '[') {
            // Sections and keys are lower-cased, so "Key" and "KEY" count as the same key, as they
            // do in a case-blind lookup.
            section = AsciiLower(text.substr(1, text.find(']') - 1));
            continue;
        }
        const auto equals = text.find('=');
        // Lines without "=" are not keys and are skipped.
        if (equals != std::string_view::npos)
            ++seen[section + "/" + AsciiLower(TrimBlanks(text.substr(0, equals)))];
    }
    std::vector<std::string> duplicates;
    for (const auto& [name, count] : seen)
        if (count > 1)
            duplicates.push_back(name);
    return duplicates;
}

// Puts each item on its own indented line, for failure messages.
std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items)
        text += "\n  " + item;
    return text;
}

IniFile LoadLanguageFile(const std::string& name) {
    IniFile ini;
    // EXPECT is used because an ASSERT cannot appear in a function that returns a value. An
    // unreadable file then yields an empty IniFile, and the callers go on to report its missing
    // sections.
    EXPECT_TRUE(ini.Load(kLanguageFolder / name)) << name << " cannot be read";
    return ini;
}

std::set<std::string> KeySet(const IniFile& ini, const std::string& section) {
    const auto keys = ini.Keys(section);
    return {keys.begin(), keys.end()};
}

TEST(LanguageFiles, HaveTheSameSectionsAndKeys) {
    const IniFile english = LoadLanguageFile("english.ini");
    const IniFile chinese = LoadLanguageFile("chinese.ini");
    for (const auto& [name, ini] :
         {std::pair{"english.ini", &english}, {"chinese.ini", &chinese}}) {
        // The set comparison checks the names; the size comparison also catches a section listed
        // twice, which the set would merge.
        const auto sections = ini->Sections();
        EXPECT_EQ(std::set<std::string>(sections.begin(), sections.end()), kSections) << name;
        EXPECT_EQ(sections.size(), kSections.size()) << name << " repeats a section";
    }
    for (const std::string& section : kSections) {
        const auto englishKeys = KeySet(english, section);
        const auto chineseKeys = KeySet(chinese, section);
        EXPECT_FALSE(englishKeys.empty()) << section;
        std::vector<std::string> onlyEnglish, onlyChinese;
        // set_difference needs sorted input, which std::set provides.
        std::ranges::set_difference(englishKeys, chineseKeys, std::back_inserter(onlyEnglish));
        std::ranges::set_difference(chineseKeys, englishKeys, std::back_inserter(onlyChinese));
        EXPECT_TRUE(onlyEnglish.empty())
            << section << " keys only in english.ini:" << Joined(onlyEnglish);
        EXPECT_TRUE(onlyChinese.empty())
            << section << " keys only in chinese.ini:" << Joined(onlyChinese);
    }
}

TEST(LanguageFiles, EveryTextIsValidNonEmptyAndFitsTheTextBuffer) {
    for (const std::string& name : kLanguageFiles) {
        const std::string content = ReadBytes(kLanguageFolder / name);
        EXPECT_TRUE(Utf8Length(content).has_value()) << name << " is not valid UTF-8";
        EXPECT_TRUE(DuplicateKeys(content).empty())
            << name << " repeats keys:" << Joined(DuplicateKeys(content));

        const IniFile ini = LoadLanguageFile(name);
        for (const std::string& section : ini.Sections())
            for (const std::string& key : ini.Keys(section)) {
                // Each value must be non-empty, at most 255 characters long and not end in "&".
                // value_or(0) lets an invalid value pass the length check, because the whole
                // file's UTF-8 was already checked above.
                const std::string value = ini.Value(section, key).value_or("");
                const std::string where = name + " " + section + "/" + key;
                EXPECT_FALSE(value.empty()) << where << " is empty";
                EXPECT_LE(Utf8Length(value).value_or(0), kLongestText) << where << " is too long";
                // An "&" marks the next character as the accelerator, so one at the end is lost.
                EXPECT_NE(value.back(), '&') << where << " ends with an accelerator mark";
            }
    }
}

TEST(LanguageFiles, MarkAnAcceleratorInBothLanguagesOrInNeither) {
    const IniFile english = LoadLanguageFile("english.ini");
    const IniFile chinese = LoadLanguageFile("chinese.ini");
    for (const std::string& section : kSections)
        for (const std::string& key : english.Keys(section)) {
            // Counting "&" in both files fails any key that has an accelerator in one language and
            // not in the other.
            const auto marks = [&](const IniFile& ini) {
                return std::ranges::count(ini.Value(section, key).value_or(""), '&');
            };
            EXPECT_EQ(marks(english), marks(chinese)) << section << "/" << key;
        }
}

TEST(LanguageFiles, NameTheFontOfTheirLanguage) {
    for (const std::string& name : kLanguageFiles) {
        const IniFile ini = LoadLanguageFile(name);
        // Key 20 of OTHER must hold the font name. Key 21 holds the size, which ParseDecimal must
        // accept within the bounds 6 and 72.
        EXPECT_FALSE(ini.Value("OTHER", "20").value_or("").empty()) << name << " has no font name";
        EXPECT_TRUE(ParseDecimal(ini.Value("OTHER", "21").value_or(""), 6, 72).has_value())
            << name << " has no whole-number font size";
    }
}

// A key the code looks up, with the file that looks it up.
struct KeyUse {
    std::string section;
    std::string key;
    std::string file;
    // Defaulted equality lets the scan test compare whole vectors of uses.
    bool operator==(const KeyUse&) const = default;
};

// The literal lookups in one source text: GetLanguageText(n) and GetLanguageText("S", "k"), and
// the widget tags LanguageKey(n) and TextKey(widget, n), which all name section OTHER when the
// section is not spelled out.
std::vector<KeyUse> FindKeyUses(const std::string& source, const std::string& file) {
    // The \b stops a longer name that ends in one of these from matching. The \s*\( right after
    // the name rules out GetLanguageTextCount. Only digits between the brackets match, so a
    // variable argument is ignored.
    static const std::regex otherNumber(
        R"re(\b(?:GetLanguageText|LanguageKey)\s*\(\s*(\d+)\s*\))re");
    // Both arguments must be string literals, so a computed key such as std::to_string(key) does
    // not match. \s also matches newlines, so a call split over two lines is still found.
    static const std::regex sectionAndKey(
        R"re(\bGetLanguageText\s*\(\s*"([^"]*)"\s*,\s*"([^"]*)"\s*\))re");
    // [^;]*? skips the widget argument, which may hold its own brackets, without leaving the
    // statement, and the number must be followed by ")".
    static const std::regex widgetTag(R"re(\bTextKey\s*\([^;]*?,\s*(\d+)\s*\))re");
    std::vector<KeyUse> uses;
    // Uses are collected pattern by pattern, not in source order. That is why the scan test
    // expects 2436 before 1104: the second pattern finds 1104 after the first has found 1041 and
    // 2436.
    for (const auto* pattern : {&otherNumber, &widgetTag})
        for (std::sregex_iterator it(source.begin(), source.end(), *pattern), end; it != end; ++it)
            uses.push_back({"OTHER", (*it)[1].str(), file});
    for (std::sregex_iterator it(source.begin(), source.end(), sectionAndKey), end; it != end; ++it)
        uses.push_back({(*it)[1].str(), (*it)[2].str(), file});
    return uses;
}

TEST(LanguageKeyScan, FindsEveryLiteralLookupForm) {
    const std::string source = R"src(
        caption = texts.GetLanguageText(1041);
        label->setText(texts.GetLanguageText( "OPTION" , "60043" ));
        Ask(texts.GetLanguageText("MSG",
                                  "900C"));
        TextKey(ui->labelStep(), 1104);
        action->setProperty("key", LanguageKey(2436));
        texts.GetLanguageText(key);                     // not a literal: ignored
        texts.GetLanguageText("OTHER", std::to_string(key)); // not a literal: ignored
        GetLanguageTextCount(7);                        // another name: ignored
    )src";
    const std::vector<KeyUse> expected = {{"OTHER", "1041", "f.cpp"},
                                          {"OTHER", "2436", "f.cpp"},
                                          {"OTHER", "1104", "f.cpp"},
                                          {"OPTION", "60043", "f.cpp"},
                                          {"MSG", "900C", "f.cpp"}};
    EXPECT_EQ(FindKeyUses(source, "f.cpp"), expected);
}

TEST(LanguageFiles, HoldEveryKeyTheCodeLooksUp) {
    std::vector<KeyUse> uses;
    // A folder that does not exist is skipped, so the test does not fail when tools is absent.
    for (const char* folder : {"src", "tools"}) {
        const fs::path root = fs::path(KRV_SOURCE_DIR) / folder;
        if (!fs::exists(root))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h"))
                continue;
            // Paths relative to the source root keep each report of a missing key short.
            const auto found = FindKeyUses(ReadBytes(entry.path()),
                                           fs::relative(entry.path(), KRV_SOURCE_DIR).string());
            uses.insert(uses.end(), found.begin(), found.end());
        }
    }
    for (const std::string& name : kLanguageFiles) {
        LanguageTexts texts;
        // Lookups go through LanguageTexts, as the program's lookups do. An empty text counts as
        // missing, which also catches a key that is present but has no value.
        texts.Load(kLanguageFolder / name);
        std::vector<std::string> missing;
        for (const KeyUse& use : uses)
            if (texts.GetLanguageText(use.section, use.key).empty())
                missing.push_back(use.section + "/" + use.key + " (" + use.file + ")");
        EXPECT_TRUE(missing.empty()) << name << " lacks keys the code looks up:" << Joined(missing);
    }
}

} // namespace
} // namespace krv
