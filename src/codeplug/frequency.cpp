/*
 * Converts channel frequencies between the records' nine-digit notation in 10 Hz units and the MHz
 * texts the editors show, and checks typed values against a band's limits. Typed text is read by
 * NumberValue, then CheckFrequency either clamps it to the nearer limit or snaps it onto the band
 * grid through SnapToStepGrid, and FormatDecimal writes it back. Record digits go through
 * DigitsToUnits and FormatScaled instead. Band limits are parsed from the band description, and
 * StepGrid sets both the snapping grid and which step choices StepList offers. Each conversion
 * returns its warning with the value rather than showing it.
 */
#include "codeplug/frequency.h"

#include "codeplug/number_text.h"

#include <cmath>

namespace krv {

namespace {

// Five decimals of MHz make 10 Hz the unit, so 462.5625 MHz is 46256250 units.
constexpr int kDecimals = 5; // frequency digits count in 10 Hz = 0.00001 MHz
constexpr double kUnitsPerMHz = 100000.0;

// The all-F digits of an unset frequency count as no frequency, the same as an empty text.
bool IsNoFrequency(std::string_view digits) {
    return digits.empty() || digits == kNoFrequencyDigits;
}

// Frequency digits with a decimal point after the fourth character, counted in 10 Hz units;
// nothing when the result is not a number.
std::optional<long long> DigitsToUnits(std::string_view digits) {
    if (!IsNumeric(digits))
        return std::nullopt;
    // The first four digits are the whole MHz: "046256250" becomes "0462.56250", read with five
    // decimals as 46256250 units.
    std::string withPoint(digits.substr(0, 4));
    if (digits.size() > 4) {
        withPoint += '.';
        withPoint += digits.substr(4);
    }
    return ScaledValue(withPoint, kDecimals);
}

long long ToUnits(double mhz) {
    // Rounded rather than truncated, because a product such as 462.5625 * 100000 can land just
    // below the whole number.
    return std::llround(mhz * kUnitsPerMHz);
}

// The low and high limit of one part of a band description ("400 - 489.995 MHz"): the number
// before the first blank and the token between the second and the third blank.
std::optional<std::pair<double, double>> PartLimits(std::string_view text, std::string_view tag) {
    const auto open = text.find(tag);
    if (open == std::string_view::npos)
        return std::nullopt;
    const auto start = open + tag.size();
    const auto close = text.find(')', start);
    if (close == std::string_view::npos)
        return std::nullopt;
    // For "Rx(400 - 489.995 MHz)" the part is "400 - 489.995 MHz"; blanks at 3, 5 and 13 give low
    // "400" and high "489.995". Without a third blank the high limit runs to the end of the part.
    const std::string_view part = text.substr(start, close - start);
    const auto firstBlank = part.find(' ');
    if (firstBlank == std::string_view::npos)
        return std::nullopt;
    const auto secondBlank = part.find(' ', firstBlank + 1);
    if (secondBlank == std::string_view::npos)
        return std::nullopt;
    const auto thirdBlank = part.find(' ', secondBlank + 1);
    const auto low = NumberValue(part.substr(0, firstBlank));
    const auto high = NumberValue(part.substr(secondBlank + 1, thirdBlank == std::string_view::npos
                                                                   ? std::string_view::npos
                                                                   : thirdBlank - secondBlank - 1));
    // Rejected when either limit is no number or the low limit lies above the high one.
    if (!low || !high || *low > *high)
        return std::nullopt;
    return std::pair{*low, *high};
}

Warned<double> CheckFrequency(double mhz, double low, double high, std::int16_t bandCode) {
    // An out-of-band value is clamped and not snapped: 495 with limits 400..480 gives 480 and
    // OutOfBand.
    if (mhz < low || mhz > high)
        return {mhz < low ? low : high, FrequencyWarning::OutOfBand};
    return {SnapToStepGrid(mhz, low, bandCode)};
}

Warned<std::string> FrequencyText(std::string_view text, double low, double high,
                                  std::int16_t bandCode) {
    const auto value = NumberValue(text);
    // Unreadable text falls back to the low limit and is reported as out of band, not as
    // NotNumeric.
    if (!value)
        return {FormatDecimal(low, 3, kDecimals), FrequencyWarning::OutOfBand};
    const Warned<double> checked = CheckFrequency(*value, low, high, bandCode);
    return {FormatDecimal(checked.value, 3, kDecimals), checked.warning};
}

} // namespace

std::string FrequencyToDigits(std::string_view text) {
    if (text.empty() || !IsNumeric(text))
        return {};
    // With a decimal point, "462.5625" is 46256250 units and is written as the nine digits
    // "046256250"; a negative value gives an empty text.
    if (text.find('.') != std::string_view::npos) {
        const auto units = ScaledValue(text, kDecimals);
        return units && *units >= 0 ? FormatScaled(*units, 9, 0) : std::string();
    }
    // Up to three characters are whole MHz: "462" gives "0462" followed by five zeros.
    if (text.size() <= 3) {
        const auto megahertz = ScaledValue(text, 0);
        return megahertz && *megahertz >= 0 ? FormatScaled(*megahertz, 4, 0) + "00000"
                                            : std::string();
    }
    // Longer text without a point keeps only its first three characters, so "4625" becomes "0462".
    std::string digits(1, '0'); // "0" and the first three characters
    digits.append(text.substr(0, 3));
    return digits;
}

std::string FrequencyWarningText(FrequencyWarning warning, const LanguageTexts& texts) {
    switch (warning) {
    case FrequencyWarning::NotNumeric:
        return std::string(kNotNumericWarning);
    case FrequencyWarning::OutOfBand:
        // The out-of-band text is looked up in the language table under key 2001.
        return texts.GetLanguageText(2001);
    case FrequencyWarning::None:
        break;
    }
    return {};
}

Warned<std::string> DigitsToFrequency(std::string_view digits, const FrequencyLimits& limits) {
    if (IsNoFrequency(digits))
        return {};
    if (const auto units = DigitsToUnits(digits))
        return {FormatScaled(*units, 3, kDecimals)};
    // Unreadable record digits give the receive low limit as a plain number, warned NotNumeric.
    return {PlainNumberText(limits.rxLow), FrequencyWarning::NotNumeric};
}

Warned<std::string> DigitsToOffset(std::string_view digits) {
    // Example: "000500000" becomes "5.00000", and no offset gives "0.00000".
    if (IsNoFrequency(digits))
        return {FormatScaled(0, 1, kDecimals)};
    if (const auto units = DigitsToUnits(digits))
        return {FormatScaled(*units, 1, kDecimals)};
    return {FormatScaled(0, 1, kDecimals), FrequencyWarning::NotNumeric};
}

std::optional<FrequencyLimits> BandLimitsFromText(std::string_view bandText) {
    const auto rx = PartLimits(bandText, "Rx(");
    const auto tx = PartLimits(bandText, "Tx(");
    // Both the receive part and the transmit part must parse, or no limits are returned.
    if (!rx || !tx)
        return std::nullopt;
    return FrequencyLimits{rx->first, rx->second, tx->first, tx->second};
}

int StepGrid(std::int16_t bandCode) {
    // 250 units is 2.5 kHz and 500 units is 5 kHz.
    return bandCode >= 2 && bandCode <= 7 ? 250 : 500;
}

std::vector<std::string> StepList(std::int16_t bandCode) {
    std::vector<std::string> steps{"2.5K",  "5K",  "6.25K", "8.33K", "10K",
                                   "12.5K", "20K", "25K",   "30K",   "50K"};
    // Outside band codes 2..7 the 2.5K choice is dropped, so the same StepIndex names the next
    // larger step there.
    if (StepGrid(bandCode) != 250)
        steps.erase(steps.begin());
    return steps;
}

double SnapToStepGrid(double mhz, double low, std::int16_t bandCode) {
    // In 10 Hz units: 6.25 kHz is 625, 25 kHz is 2500 and the 8.33 kHz points of a 25 kHz
    // interval lie at 833, 1666 and 2499.
    const long long f = ToUnits(mhz);
    // Measured from the band's low edge: h is the distance past the step grid, p past the 6.25 kHz
    // grid, q the position inside a 25 kHz interval, and k its nearest 8.33 kHz point.
    const long long g = f - ToUnits(low);
    const long long h = g % StepGrid(bandCode);
    const long long p = g % 625;
    const long long q = g % 2500;
    const long long k = std::llround(static_cast<double>(q) / 833.0);
    long long result = f;
    // With low 400 and a 5 kHz grid: 400.00833 (g 833) is kept; 400.02499 (g 2499, k 3) moves up
    // to 400.02500; 400.00320 (g 320, not a multiple of 833) drops to 400.00000.
    if (h != 0 && p != 0) {
        if (q % 833 != 0)
            result = f - h;
        else if (k == 3)
            result = f + 1;
    }
    return static_cast<double>(result) / kUnitsPerMHz;
}

Warned<double> CheckRxFrequency(double mhz, const FrequencyLimits& limits, std::int16_t bandCode) {
    return CheckFrequency(mhz, limits.rxLow, limits.rxHigh, bandCode);
}

Warned<double> CheckTxFrequency(double mhz, const FrequencyLimits& limits, std::int16_t bandCode) {
    return CheckFrequency(mhz, limits.txLow, limits.txHigh, bandCode);
}

Warned<std::string> RxFrequencyText(std::string_view text, const FrequencyLimits& limits,
                                    std::int16_t bandCode) {
    return FrequencyText(text, limits.rxLow, limits.rxHigh, bandCode);
}

Warned<std::string> TxFrequencyText(std::string_view text, const FrequencyLimits& limits,
                                    std::int16_t bandCode) {
    return FrequencyText(text, limits.txLow, limits.txHigh, bandCode);
}

Warned<std::string> TxOffsetText(std::string_view offsetText, std::string_view rxText,
                                 int direction, const FrequencyLimits& limits,
                                 std::int16_t bandCode) {
    const auto offset = NumberValue(offsetText);
    const auto rx = NumberValue(rxText);
    // An unreadable offset or receive text gives a zero offset without a warning.
    if (!offset || !rx)
        return {FormatScaled(0, 3, kDecimals)};
    // Directions 0 and 2 go up and the others go down. The offset is then recomputed from the
    // checked transmit frequency: rx 470, offset 25 upward, limits 400..480 give tx 480, an offset
    // of 10 MHz and OutOfBand.
    const bool upward = direction == 0 || direction == 2;
    const Warned<double> tx =
        CheckTxFrequency(upward ? *rx + *offset : *rx - *offset, limits, bandCode);
    return {FormatDecimal(upward ? tx.value - *rx : *rx - tx.value, 3, kDecimals), tx.warning};
}

} // namespace krv
