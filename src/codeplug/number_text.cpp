/*
 * Parses and prints decimal numbers the same way in every locale. Split checks the accepted
 * grammar and breaks a text into sign, digits, point position and exponent. IsNumeric and
 * NumberValue use it as a gate before std::from_chars reads the value. ScaledValue counts exact
 * decimal units from the split digits, with no binary rounding. FormatDecimal gets the same
 * exactness for a double by scaling its shortest text before FormatScaled prints it.
 */
#include "codeplug/number_text.h"

#include "app/text_utils.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace krv {

namespace {

// The parts of a numeric text: sign, mantissa digits (decimal point removed), how many of them
// stand before the point, and the exponent.
struct DecimalParts {
    bool negative = false;
    std::string digits;
    int integerDigits = 0;
    int exponent = 0;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::optional<DecimalParts> Split(std::string_view text) {
    text = TrimBlanks(text);
    DecimalParts parts;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        parts.negative = text[i++] == '-';
    bool point = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            parts.digits += text[i];
            parts.integerDigits += point ? 0 : 1;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // A text with no digit, such as "." or "-", is rejected, while ".5" and "5." pass.
    if (parts.digits.empty())
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        const auto start = i;
        long exponent = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i)
            exponent = std::min(exponent * 10 + (text[i] - '0'), 100000L);
        if (i == start)
            return std::nullopt;
        parts.exponent = static_cast<int>(negativeExponent ? -exponent : exponent);
    }
    if (i != text.size())
        return std::nullopt;
    return parts;
}

} // namespace

bool IsNumeric(std::string_view text) {
    return Split(text).has_value();
}

std::optional<double> NumberValue(std::string_view text) {
    if (!Split(text))
        return std::nullopt;
    text = TrimBlanks(text);
    // std::from_chars accepts a leading minus but not a plus. Split has already proved that the
    // trimmed text is not empty.
    if (text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<long long> ScaledValue(std::string_view text, int decimals) {
    const auto parts = Split(text);
    if (!parts)
        return std::nullopt;
    // Digits before `point` make the integer result; the next one decides the rounding.
    const long point = static_cast<long>(parts->integerDigits) + parts->exponent + decimals;
    long long units = 0;
    const long digitCount = static_cast<long>(parts->digits.size());
    // Example: "446.00625" with 4 decimals has digits 44600625 and 3 of them before the point, so
    // point is 7. The loop builds 4460062, and digit 7, a 5, rounds that to 4460063. Positions
    // past the last digit count as 0, so "12" with 2 decimals gives 1200.
    for (long i = 0; i < point; ++i) {
        const int digit = i < digitCount ? parts->digits[static_cast<std::size_t>(i)] - '0' : 0;
        // Checked before multiplying, so units never overflows; a value with too many digits gives
        // nothing.
        if (units > (std::numeric_limits<long long>::max() - digit) / 10)
            return std::nullopt;
        units = units * 10 + digit;
    }
    // A negative point, as for "1e-5" with 2 decimals, leaves units at 0 with no rounding. Point 0
    // can still round up: "5e-3" with 2 decimals gives 1.
    if (point >= 0 && point < digitCount && parts->digits[static_cast<std::size_t>(point)] >= '5')
        ++units;
    // Rounding is applied to the magnitude before the sign is restored, which makes it half away
    // from zero.
    return parts->negative ? -units : units;
}

std::string FormatScaled(long long units, int minIntegerDigits, int decimals) {
    const bool negative = units < 0;
    const unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(units) : units;
    unsigned long long scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    std::string whole = std::to_string(magnitude / scale);
    if (static_cast<int>(whole.size()) < minIntegerDigits)
        whole.insert(0, static_cast<std::size_t>(minIntegerDigits) - whole.size(), '0');
    std::string text = (negative ? "-" : "") + whole;
    if (decimals > 0) {
        // Example: 4460063 with 4 decimals gives whole 446 and fraction 63, which is padded to
        // "0063".
        std::string fraction = std::to_string(magnitude % scale);
        text +=
            '.' + std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') + fraction;
    }
    return text;
}

std::string FormatDecimal(double value, int minIntegerDigits, int decimals) {
    // Rounds the shortest decimal form of value, so 446.00625 stays 446.00625 although its
    // binary value lies a hair below.
    const auto units = ScaledValue(PlainNumberText(value), decimals);
    // A value whose shortest text is not numeric, such as infinity, or one too large to count,
    // prints as zero.
    return FormatScaled(units.value_or(0), minIntegerDigits, decimals);
}

std::string PlainNumberText(double value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc())
        return "0";
    std::string text(buffer, end);
    return text == "-0" ? "0" : text;
}

} // namespace krv
