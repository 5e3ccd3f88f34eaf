#pragma once

#include "app/app_state.h"
#include "app/message_sink.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

// Frequencies in the records are nine decimal digits in units of 10 Hz ("046256250" is
// 462.5625 MHz); "FFFFFFFFF" means none. Editors show MHz as "000.00000", offsets as "0.00000".
inline constexpr std::string_view kNoFrequencyDigits = "FFFFFFFFF";

// "462.5625" -> "046256250"; "462" -> "046200000"; a text of four or more characters without a
// decimal point gives "0" and its first three characters. Empty or non-numeric text -> "".
std::string FrequencyToDigits(std::string_view text);
// "046256250" -> "462.56250"; empty or "FFFFFFFFF" -> "". A non-numeric text shows
// "Not IsNumeric" and gives the receive low limit as a plain number ("400").
std::string DigitsToFrequency(std::string_view digits, const AppState& app, MessageSink& messages);
// "000500000" -> "5.00000"; empty or "FFFFFFFFF" -> "0.00000". A non-numeric text shows
// "Not IsNumeric" and gives "0.00000".
std::string DigitsToOffset(std::string_view digits, MessageSink& messages);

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

// A frequency outside the limits shows OTHER/2001 and becomes the nearest limit; one inside
// is snapped to the grid.
double CheckRxFrequency(double mhz, const AppState& app, MessageSink& messages);
double CheckTxFrequency(double mhz, const AppState& app, MessageSink& messages);

// A typed frequency checked and snapped, "000.00000". A non-numeric text shows OTHER/2001 and
// gives the low limit.
std::string RxFrequencyText(std::string_view text, const AppState& app, MessageSink& messages);
std::string TxFrequencyText(std::string_view text, const AppState& app, MessageSink& messages);

// The offset that remains once the transmit frequency it implies has been checked and snapped,
// "000.00000". Direction 0 or 2 adds the offset to the receive frequency, any other subtracts.
std::string TxOffsetText(std::string_view offsetText, std::string_view rxText, int direction,
                         const AppState& app, MessageSink& messages);

} // namespace krv
