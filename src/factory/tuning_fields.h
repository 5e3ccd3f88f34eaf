#pragma once

#include "editing/typed_characters.h"
#include "files/data_record.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace krv {

// The radio's 16 tuning bytes as the test data window shows them: one box per position, its
// label in English and Chinese. Positions 0, 1 and 15 have no visible box; the radio keeps its
// own values there, and so does RSSI (14), whose box is shown.
struct TuningField {
    int fieldLength;     // characters the box takes
    const char* english; // nullptr: no visible box
    const char* chinese;

    bool Visible() const { return english != nullptr; }
};

inline constexpr int kTuningPositions = 16;
const std::array<TuningField, kTuningPositions>& TuningFields();

// The label of a position in the language of LanguageIndex (2 Chinese, otherwise English); ""
// for a position without a visible box.
std::string TuningLabel(int position, std::int16_t LanguageIndex);

// The window's own texts, which it carries in both languages rather than taking them from the
// language file.
enum class TestDataText { Title, LoadButton, SaveButton, FileType };
std::string TestDataWindowText(TestDataText text, std::int16_t LanguageIndex);

// A byte as its box shows it: two upper-case hexadecimal digits ("0A").
std::string TuningFieldText(std::uint8_t value);
// The byte a box holds: one to three hexadecimal digits of a value up to FF; nothing for an
// empty box, other characters or a larger value.
std::optional<std::uint8_t> TuningFieldValue(std::string_view text);

// What a box does with a typed character: 0 to 9 and A to F are taken, a to f as capitals, other
// printable characters and those above code 127 are discarded.
TypedCharacter TuningFieldCharacter(char32_t typed);

// The boxes' texts, one per position, made into the block. When a box holds no byte value the
// block stays as it was and the result is that box's position.
std::optional<int> ReadTuningFields(std::span<const std::string, kTuningPositions> texts,
                                    FactoryTestBlock& block);

} // namespace krv
