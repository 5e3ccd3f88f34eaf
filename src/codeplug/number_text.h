#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace krv {

// Numbers in texts, always with "." as the decimal separator whatever the locale.

// A number as a user or a record writes it: blanks around it, an optional sign, digits with at
// most one decimal point, an optional exponent ("1e3").
bool IsNumeric(std::string_view text);
std::optional<double> NumberValue(std::string_view text);

// value with at least minIntegerDigits integer digits (leading zeros) and exactly `decimals`
// decimals, rounded half away from zero: FormatDecimal(5, 3, 5) is "005.00000".
std::string FormatDecimal(double value, int minIntegerDigits, int decimals);
// The same for a value already counted in units of 10^-decimals.
std::string FormatScaled(long long units, int minIntegerDigits, int decimals);

// The shortest text that reads back as value ("400", "489.995").
std::string PlainNumberText(double value);

// A numeric text's value counted in units of 10^-decimals, rounded half away from zero on the
// exact decimal digits; nothing for a non-numeric text or one too large to count.
std::optional<long long> ScaledValue(std::string_view text, int decimals);

} // namespace krv
