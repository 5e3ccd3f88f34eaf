#pragma once

#include "app/frequency_limits.h"
#include "app/language_texts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

// Frequencies in the records are nine decimal digits in units of 10 Hz ("046256250" is
// 462.5625 MHz); "FFFFFFFFF" means none. Editors show MHz as "000.00000", offsets as "0.00000".
inline constexpr std::string_view kNoFrequencyDigits = "FFFFFFFFF";

// What a conversion could not take as it stood. The conversions only report it; whoever shows
// the result tells the user (FrequencyWarningText).
enum class FrequencyWarning {
    None,
    NotNumeric, // a record's frequency digits are no number: kNotNumericWarning
    OutOfBand,  // a typed frequency lies outside the band, or is no number: OTHER/2001
};
inline constexpr std::string_view kNotNumericWarning = "Not IsNumeric";
// "Not IsNumeric", OTHER/2001 "frequency out of band", or "" for none.
std::string FrequencyWarningText(FrequencyWarning warning, const LanguageTexts& texts);

// A converted value with the warning its conversion gave.
template <class Value> struct Warned {
    Value value;
    FrequencyWarning warning = FrequencyWarning::None;
};

// "462.5625" -> "046256250"; "462" -> "046200000"; a text of four or more characters without a
// decimal point gives "0" and its first three characters. Empty or non-numeric text -> "".
std::string FrequencyToDigits(std::string_view text);
// "046256250" -> "462.56250"; empty or "FFFFFFFFF" -> "". A non-numeric text warns NotNumeric
// and gives the receive low limit as a plain number ("400").
Warned<std::string> DigitsToFrequency(std::string_view digits, const FrequencyLimits& limits);
// "000500000" -> "5.00000"; empty or "FFFFFFFFF" -> "0.00000". A non-numeric text warns
// NotNumeric and gives "0.00000".
Warned<std::string> DigitsToOffset(std::string_view digits);

// The four limits of a band description such as "Rx(400 - 489.995 MHz) Tx(400 - 489.995 MHz)";
// nothing when the text does not hold both parts with numeric limits, low not above high.
std::optional<FrequencyLimits> BandLimitsFromText(std::string_view bandText);

// The step grid of the band in units of 10 Hz: 2.5 kHz for band codes 2 to 7, else 5 kHz.
int StepGrid(std::int16_t bandCode);
// The channel step choices; a channel's StepIndex is a position in this list.
std::vector<std::string> StepList(std::int16_t bandCode);

// Puts f (MHz) on the band's grid relative to `low` (MHz): kept when on the step or the
// 6.25 kHz grid or on one of the first two 8.33 kHz points of a 25 kHz interval, moved up to
// the interval's end from its third 8.33 kHz point, otherwise rounded down onto the step grid.
double SnapToStepGrid(double mhz, double low, std::int16_t bandCode);

// A frequency outside the band's limits warns OutOfBand and becomes the nearest limit; one
// inside is snapped to the band's step grid.
Warned<double> CheckRxFrequency(double mhz, const FrequencyLimits& limits, std::int16_t bandCode);
Warned<double> CheckTxFrequency(double mhz, const FrequencyLimits& limits, std::int16_t bandCode);

// A typed frequency checked and snapped, "000.00000". A non-numeric text warns OutOfBand and
// gives the low limit.
Warned<std::string> RxFrequencyText(std::string_view text, const FrequencyLimits& limits,
                                    std::int16_t bandCode);
Warned<std::string> TxFrequencyText(std::string_view text, const FrequencyLimits& limits,
                                    std::int16_t bandCode);

// The offset that remains once the transmit frequency it implies has been checked and snapped,
// "000.00000", with that check's warning. Direction 0 or 2 adds the offset to the receive
// frequency, any other subtracts.
Warned<std::string> TxOffsetText(std::string_view offsetText, std::string_view rxText,
                                 int direction, const FrequencyLimits& limits,
                                 std::int16_t bandCode);

} // namespace krv
