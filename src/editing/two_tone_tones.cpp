/*
 * Converts 2-Tone frequencies in hertz into the tenths the record keeps and the dividers the radio
 * counts by, and reads typed tones into the allowed range.
 */
#include "editing/two_tone_tones.h"

#include "codeplug/number_text.h"

#include <algorithm>
#include <cmath>

namespace krv {

namespace {

constexpr double kCodeDividend = 600'000;     // 9,600,000 / 16
constexpr double kDecodeDividend = 4'800'000; // 9,600,000 / 2

TwoToneValue ValueOf(double hz, double dividend) {
    // At 1000 Hz this gives tenths 10000, code divider 600,000 / 1000 = 600 and decode divider
    // 4800. At 288 Hz the decode divider truncates 16,666.7 to 16666.
    return {ToneTenths(hz), static_cast<std::uint16_t>(dividend / hz)};
}

} // namespace

std::uint16_t ToneTenths(double hz) {
    return static_cast<std::uint16_t>(std::lround(hz * 10));
}

TwoToneValue CodeToneValue(double hz) {
    return ValueOf(hz, kCodeDividend);
}

TwoToneValue DecodeToneValue(double hz) {
    return ValueOf(hz, kDecodeDividend);
}

std::optional<double> TypedCodeTone(std::string_view text) {
    const std::optional<double> value = NumberValue(text);
    if (!value)
        return std::nullopt;
    // A number outside the range is pulled to the nearest limit: "5000" gives 3116 and "100" gives
    // 288.
    return std::clamp(*value, kLowestTwoTone, kHighestTwoTone);
}

std::string TenthsText(int tenths) {
    return FormatScaled(tenths, 1, 1);
}

} // namespace krv
