/*
 * Converts frequencies between the 10 Hz units the records count in and their MHz texts, MHz
 * doubles and nine-digit record form. Text conversions go through ScaledValue or FormatScaled with
 * five decimals.
 */
#include "editing/frequency_value.h"

#include "codeplug/number_text.h"

#include <algorithm>

namespace krv {

namespace {

constexpr int kRecordDigits = 9;
constexpr double kUnitsPerMegahertz = 100000.0;

} // namespace

std::optional<Frequency> Frequency::FromText(std::string_view megahertz) {
    const auto units = ScaledValue(megahertz, kDecimals);
    // Both bounds are checked, so any two accepted values add or subtract well within long long.
    // For example, "462.5625" passes as 46256250.
    if (!units || *units > kLargest || *units < -kLargest)
        return std::nullopt;
    return Frequency(*units);
}

Frequency Frequency::FromMegahertz(double megahertz) {
    // The shortest decimal form, so 446.00625 stays 446.00625 although its binary value lies a
    // hair below.
    return Frequency(ScaledValue(PlainNumberText(megahertz), kDecimals).value_or(0));
}

double Frequency::Megahertz() const {
    return static_cast<double>(units_) / kUnitsPerMegahertz;
}

std::string Frequency::Text(int integerDigits) const {
    std::string text = FormatScaled(units_, std::max(integerDigits, 1), kDecimals);
    const std::size_t sign = units_ < 0 ? 1 : 0;
    // With no integer digits asked for, the zero after any sign is dropped: 50000 units format as
    // "0.50000" and become ".50000", and -50000 becomes "-.50000".
    if (integerDigits == 0 && text.compare(sign, 2, "0.") == 0)
        text.erase(sign, 1);
    return text;
}

std::string Frequency::Digits() const {
    return units_ < 0 ? std::string() : FormatScaled(units_, kRecordDigits, 0);
}

} // namespace krv
