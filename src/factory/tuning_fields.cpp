/*
 * Describes the 16 tuning bytes of the test data window and converts between each byte and the
 * two-digit hexadecimal text of its box. kFields gives each position its box length and labels,
 * and kWindowTexts holds the window's own texts. The language index picks Chinese at 2 and English
 * otherwise. ReadTuningFields parses every box before it touches the block, so a bad box leaves
 * the block whole.
 */
#include "factory/tuning_fields.h"

#include <charconv>

namespace krv {

namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// Positions with nullptr labels have no visible box. The hidden positions and RSSI take three
// characters, the rest two.
constexpr std::array<TuningField, kTuningPositions> kFields{{
    {3, nullptr, nullptr},
    {3, nullptr, nullptr},
    {2, "Frequency Adjust", "频率调整"},
    {2, "Higher Power", "大高功率"},
    {2, "High Power", "小高功率"},
    {2, "Middle Power", "中功率"},
    {2, "Low Power", "低功率"},
    {2, "Offset frequency of 25K", "25K频偏"},
    {2, "Offset frequency of 20K", "20K频偏"},
    {2, "Offset frequency of 12.5K", "12.5K频偏"},
    {2, "Microphone Sensitivity", "麦克风灵敏度"},
    {2, "CTCSS", "CTCSS"},
    {2, "DCS", "DCS"},
    {2, "SQL", "SQL"},
    {3, "RSSI", "RSSI"},
    {3, nullptr, nullptr},
}};

struct BothLanguages {
    const char* english;
    const char* chinese;
};

// This array is indexed by TestDataText, so its rows must follow that enum's order.
constexpr std::array<BothLanguages, 4> kWindowTexts{{
    {"Test Data", "测试数据"},
    {"&Load", "加载(&L)"},
    {"&Save", "保存(&S)"},
    {"Test Data File", "测试数据文件"},
}};

constexpr std::int16_t kChinese = 2;

} // namespace

const std::array<TuningField, kTuningPositions>& TuningFields() {
    return kFields;
}

std::string TuningLabel(int position, std::int16_t LanguageIndex) {
    // at() throws std::out_of_range for a position outside 0..15.
    const TuningField& field = kFields.at(static_cast<std::size_t>(position));
    if (!field.Visible())
        return {};
    return LanguageIndex == kChinese ? field.chinese : field.english;
}

std::string TestDataWindowText(TestDataText text, std::int16_t LanguageIndex) {
    const BothLanguages& texts = kWindowTexts.at(static_cast<std::size_t>(text));
    return LanguageIndex == kChinese ? texts.chinese : texts.english;
}

std::string TuningFieldText(std::uint8_t value) {
    // The high nibble picks the first digit: 0x0A gives "0A" and 255 gives "FF".
    return {kHexDigits[value >> 4], kHexDigits[value & 0xF]};
}

std::optional<std::uint8_t> TuningFieldValue(std::string_view text) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, 16);
    // from_chars also accepts lower-case digits and leading zeros, so "0ff" gives 255. "1FF" (511)
    // fails, and so does a text with a trailing blank, since stop then falls short of end.
    if (text.empty() || error != std::errc() || stop != end || value > 0xFF)
        return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

TypedCharacter TuningFieldCharacter(char32_t typed) {
    return CodeBoxCharacter(typed, kHexDigits, false);
}

std::optional<int> ReadTuningFields(std::span<const std::string, kTuningPositions> texts,
                                    FactoryTestBlock& block) {
    // Values are gathered in a local block and copied only after all 16 parse. If position 3 holds
    // "G1", the result is 3 and the block is unchanged.
    FactoryTestBlock values{};
    for (int position = 0; position < kTuningPositions; ++position) {
        const auto value = TuningFieldValue(texts[static_cast<std::size_t>(position)]);
        if (!value)
            return position;
        values[static_cast<std::size_t>(position)] = *value;
    }
    block = values;
    return std::nullopt;
}

} // namespace krv
