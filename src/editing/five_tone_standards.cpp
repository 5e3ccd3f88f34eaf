/*
 * Holds the table of 5-Tone standards and looks entries up by name. Each entry has a name, a
 * frequency text for each hexadecimal digit, a default tone duration in milliseconds and a flag
 * for the repeat line. The list boxes use `FiveToneStandardNames`, the list code uses
 * `DefaultDurationOf`, and `FiveToneStandardText` builds a multi-line description. Every lookup
 * goes through `Find`, which compares names exactly.
 */
#include "editing/five_tone_standards.h"

#include <algorithm>

namespace krv {

namespace {

// The description text ends each line with CR LF.
constexpr const char* kNewLine = "\r\n";
constexpr const char* kDigitNames = "0123456789ABCDEF";

// Linear, case-sensitive search that returns a pointer into the static table, or null when no name
// matches.
const FiveToneStandard* Find(std::string_view name) {
    const auto& table = FiveToneStandards();
    const auto found = std::find_if(table.begin(), table.end(),
                                    [name](const FiveToneStandard& s) { return s.name == name; });
    return found == table.end() ? nullptr : &*found;
}

} // namespace

// A function-local static built once, on the first call; the pointers `Find` hands out stay valid
// for the program's life.
const std::array<FiveToneStandard, kFiveToneStandardCount>& FiveToneStandards() {
    // clang-format off
    static const std::array<FiveToneStandard, kFiveToneStandardCount> table = {{
        {"ZVEI1", {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "2800", "810", "970", "885", "2600", "680"}, 70, true},
        {"ZVEI2", {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "885", "810", "740", "680", "970", "2600"}, 70, false},
        {"ZVEI3", {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "885", "", "", "", "2400", ""}, 70, true},
        {"PZVEI", {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "970", "810", "2800", "885", "2600", "680"}, 70, false},
        {"DZVEI", {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "825/885", "740", "2600", "885", "2400", "680"}, 70, false},
        {"PDZVEI", {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "825", "886", "2600", "856", "2400", ""}, 70, false},
        {"CCIR1", {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "2400", "930", "2247", "991", "2110", "1055"}, 100, false},
        {"CCIR2", {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "2400", "930", "2247", "991", "2110", "1055"}, 70, false},
        {"PCCIR", {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "1050", "930", "2400", "991", "2110", ""}, 100, false},
        {"EEA", {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "1055", "930", "2400", "991", "2110", "2247"}, 40, false},
        {"EURO SIGNAL", {"979.8", "903.1", "832.5", "767.4", "707.4", "652.0", "601.0", "554.0", "510.7", "470.8", "", "", "", "", "1062.9", ""}, 100, true},
        {"NATEL", {"1633", "631", "697", "770", "852", "941", "1040", "1209", "1336", "1477", "1995", "571", "2205", "2437", "1805", "2694"}, 70, true},
        {"MODAT", {"637.5", "787.5", "937.5", "1087.5", "1237.5", "1387.5", "1537.5", "1687.5", "1837.5", "1987.5", "", "", "", "", "487.5", ""}, 40, true},
        {"CCITT", {"400.0", "697.0", "770.0", "852.0", "941.0", "1209.0", "1335.0", "1477.0", "1663.0", "1800.0", "1900.0", "2000.0", "2100.0", "2200.0", "2300.0", "0.0"}, 70, true},
    }};
    // clang-format on
    return table;
}

TextList FiveToneStandardNames() {
    // Names keep table order, so a list position equals the stored `Standard` value.
    TextList names;
    for (const FiveToneStandard& standard : FiveToneStandards())
        names.emplace_back(standard.name);
    return names;
}

int DefaultDurationOf(std::string_view name) {
    const FiveToneStandard* standard = Find(name);
    // An unknown name falls back to 70 ms.
    return standard ? standard->durationMs : 70;
}

std::string FiveToneStandardText(const LanguageTexts& texts, std::string_view name) {
    std::string text = std::string(name) + kNewLine;
    text += texts.GetLanguageText("OPTION", "60085") + "(Hz)" + kNewLine;
    const FiveToneStandard* standard = Find(name);
    // An unknown name gets only the name line and the frequency heading.
    if (!standard)
        return text;
    // One line per digit 0..F; an empty frequency text leaves just the digit and a space.
    for (int digit = 0; digit < 16; ++digit)
        text += std::string(1, kDigitNames[digit]) + " " + standard->frequencies[digit] + kNewLine;
    text += texts.GetLanguageText("OPTION", "60086") + "(ms) " +
            std::to_string(standard->durationMs) + kNewLine;
    // The "A" line is always written; the "E" line only for standards whose `repeatLine` is set.
    text += texts.GetLanguageText("OPTION", "60087") + " A" + kNewLine;
    if (standard->repeatLine)
        text += texts.GetLanguageText("OPTION", "60088") + " E" + kNewLine;
    return text;
}

} // namespace krv
