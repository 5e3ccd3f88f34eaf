/*
 * Converts between the four-character tone codes a channel stores and the texts of a 143-entry
 * tone list. ToneEntry builds any one entry on demand, so ToneList, ToneListPosition and both
 * conversions read the same texts without keeping a table of strings. ToneCodeToText turns a
 * code's first pair and last two hex digits into a list position. ToneTextToCode goes back through
 * ToneListPosition and FourHexDigits. Both take the same off text, so the off entry maps to "FFFF"
 * and back.
 */
#include "codeplug/tones.h"

#include "codeplug/digits.h"
#include "codeplug/list_helpers.h"
#include "codeplug/number_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <climits>
#include <optional>

namespace krv {

namespace {

constexpr int kFirstCtcss = 1;
constexpr int kFirstDcs = kFirstCtcss + kCtcssToneCount; // 39

constexpr std::array<const char*, kCtcssToneCount> kCtcssTones{
    "67.0",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",  "94.8",
    "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3", "131.8",
    "136.5", "141.3", "146.2", "151.4", "156.7", "162.2", "167.9", "173.8", "179.9", "186.2",
    "192.8", "203.5", "210.7", "218.1", "225.7", "233.6", "241.8", "250.3"};

constexpr std::array<const char*, kDcsCodeCount> kDcsCodes{
    "023", "025", "026", "031", "032", "043", "047", "051", "054", "065", "071", "072", "073",
    "074", "114", "115", "116", "125", "131", "132", "134", "143", "152", "155", "156", "162",
    "165", "172", "174", "205", "223", "226", "243", "244", "245", "251", "261", "263", "265",
    "271", "306", "311", "315", "331", "343", "346", "351", "364", "365", "371", "411", "412",
    "413", "423", "431", "432", "445", "464", "465", "466", "503", "506", "516", "532", "546",
    "565", "606", "612", "624", "627", "631", "632", "654", "662", "664", "703", "712", "723",
    "731", "732", "734", "743", "754", "036", "053", "122", "145", "212", "225", "246", "252",
    "255", "266", "274", "325", "332", "356", "446", "452", "454", "455", "462", "523", "526"};

// Entry `position` of the ToneList; a position past its end reads as an empty text.
std::string ToneEntry(int position, std::string_view offText) {
    // Position 1 reads kCtcssTones[0]. Position 39 reads kDcsCodes[0] with the running number 1 in
    // front, giving "1--" + code + "N". Negative positions, and positions from 143 on, fall
    // through to the empty text.
    if (position == 0)
        return std::string(offText);
    if (position >= kFirstCtcss && position < kFirstDcs)
        return kCtcssTones[static_cast<std::size_t>(position - kFirstCtcss)];
    if (position >= kFirstDcs && position < kToneListSize) {
        const int n = position - kFirstDcs;
        return std::to_string(n + 1) + "--" + kDcsCodes[static_cast<std::size_t>(n)] + "N";
    }
    return {};
}

// A code number (never negative) as at least four upper-case hexadecimal digits: 0x107 -> "0107".
std::string FourHexDigits(int value) {
    // to_chars writes lower-case digits with no prefix, hence the upper-casing. Values above
    // 0xFFFF keep all their digits and are not cut to four.
    char buffer[16];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, 16).ptr;
    std::string text(buffer, end);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text.size() < 4 ? std::string(4 - text.size(), '0') + text : text;
}

// The value of the code's last two characters as a hexadecimal byte, if they are one.
std::optional<int> HexTail(std::string_view code) {
    // Only the last two characters count: "010B" gives 11 and "FFFF" gives 255. A non-hex
    // character or a sign in either place gives no value.
    if (code.size() < 2)
        return std::nullopt;
    const std::string_view tail = code.substr(code.size() - 2);
    std::uint8_t value = 0;
    const auto [end, error] = std::from_chars(tail.data(), tail.data() + 2, value, 16);
    if (error != std::errc() || end != tail.data() + 2)
        return std::nullopt;
    return value;
}

} // namespace

std::string ToneOffText(const LanguageTexts& texts) {
    return texts.GetLanguageText(2436);
}

std::vector<std::string> ToneList(std::string_view offText) {
    std::vector<std::string> list;
    list.reserve(kToneListSize);
    for (int position = 0; position < kToneListSize; ++position)
        list.push_back(ToneEntry(position, offText));
    return list;
}

// Entries are built with an empty off text. For kCtcss the search starts at position 1, so a text
// found at position 12 returns 11. For kDcsNormal it starts at position 39, so "1--023N" returns
// 0. An unlisted "69.3" falls back to its tenths, 693.
int ToneListPosition(int kind, std::string_view text) {
    // The search runs over 117 entries from the table's start, past its end if need be (never
    // reaching position 0, the off text).
    const int base = kind == kDcsNormal ? 38 : kind == kDcsInverted ? 142 : 0;
    for (int i = 1; i <= 117; ++i)
        if (ToneEntry(base + i, {}) == text)
            return i - 1;
    const auto tenths = ScaledValue(text, 1);
    return tenths ? static_cast<int>(std::clamp<long long>(*tenths, INT_MIN, INT_MAX)) : 0;
}

// "010B" shows position 11 + 1 = 12, and "0200" shows position 39. A "01" offset of 38 or more
// runs on into the DCS entries. Every "03" code lands at 143 or beyond, so it reads as empty.
std::string ToneCodeToText(std::string_view code, std::string_view offText) {
    std::string stripped = StripFixedText(code);
    DefaultEmptyToneCode(stripped);
    if (stripped == kToneOff)
        return ToneEntry(0, offText);
    const std::string_view pair = std::string_view(stripped).substr(0, 2);
    const auto tail = HexTail(stripped);
    if (!tail)
        return ToneEntry(0, offText);
    const int index = *tail;
    if (pair == "01")
        return ToneEntry(index + kFirstCtcss, offText);
    if (pair == "02")
        return ToneEntry(index + kFirstDcs, offText);
    if (pair == "03")
        return ToneEntry(index + kToneListSize, offText);
    return ToneEntry(0, offText);
}

std::string ToneTextToCode(std::string_view text, std::string_view offText) {
    if (text.empty())
        return {};
    if (text == ToneEntry(0, offText))
        return std::string(kToneOff);
    if (text.back() == 'N')
        return FourHexDigits(0x200 + ToneListPosition(kDcsNormal, text));
    if (text.back() == 'I')
        return FourHexDigits(0x300 + ToneListPosition(kDcsInverted, text));
    if (!IsNumeric(text))
        return {};
    // Tones below 50.0 Hz take the first CTCSS tone, tones above 260.0 Hz the 50th entry.
    const auto tenths = ScaledValue(text, 1);
    int position = 0;
    // Here IsNumeric accepted the text but no value came out. A text with a minus sign then takes
    // position 0, like a low tone, and any other text takes position 49, like a high one.
    if (!tenths)
        position = text.find('-') == std::string_view::npos ? 49 : 0;
    else if (*tenths < 500)
        position = 0;
    else if (*tenths > 2600)
        position = 49;
    else
        position = ToneListPosition(kCtcss, text);
    // Worked: a listed "100.0" returns 11, giving 0x10B, "010B". An unlisted "69.3" returns 693,
    // which is 100 or more, so it gives 0x8000 + 693, "82B5".
    return FourHexDigits(position < 100 ? 0x100 + position : 0x8000 + position);
}

void DefaultEmptyToneCode(std::string& code) {
    if (StripFixedText(code).empty())
        code = kToneOff;
}

} // namespace krv
