#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace krv {

// The 2-Tone tones in hertz: what the code cells and the decode boxes take.
inline constexpr double kLowestTwoTone = 288;
inline constexpr double kHighestTwoTone = 3116;

// A tone as the 2-Tone record keeps it: in tenths of a hertz (rounded) with the divider the radio
// counts it by (truncated).
struct TwoToneValue {
    std::uint16_t tenths = 0;
    std::uint16_t divider = 0;

    bool operator==(const TwoToneValue&) const = default;
};

// A tone in tenths of a hertz, rounded (f within 280..3116 Hz).
std::uint16_t ToneTenths(double hz);

// A tone the radio sends from its code list: divider 600,000 / f (f within 280..3116 Hz).
TwoToneValue CodeToneValue(double hz);
// A tone the radio decodes: divider 4,800,000 / f (f within 280..3116 Hz).
TwoToneValue DecodeToneValue(double hz);

// A tone typed into a code cell: nothing when the text is not a number (an empty text
// included), otherwise the number limited to 288..3116 Hz.
std::optional<double> TypedCodeTone(std::string_view text);

// A tone kept in tenths as the 2-Tone editor shows it, one decimal ("321.7", "1000.0").
std::string TenthsText(int tenths);

} // namespace krv
