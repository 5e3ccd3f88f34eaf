#pragma once

#include "app/app_state.h"
#include "codeplug/channel_record.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace krv {

// One channel as a row of the CSV layout that the common radio programmer and spreadsheets
// share: frequencies in MHz with six decimals, the tone mode with its tones and codes, mode,
// step, scan skip and power in watts. The D-STAR columns stay empty.
enum class CsvColumn {
    kLocation,
    kName,
    kFrequency,
    kDuplex,
    kOffset,
    kTone,
    kRToneFreq,
    kCToneFreq,
    kDtcsCode,
    kDtcsPolarity,
    kRxDtcsCode,
    kCrossMode,
    kMode,
    kTStep,
    kSkip,
    kPower,
    kComment,
    kUrCall,
    kRpt1Call,
    kRpt2Call,
    kDvCode,
};
inline constexpr std::size_t kCsvColumnCount = 21;
inline constexpr std::array<std::string_view, kCsvColumnCount> kCsvHeader = {
    "Location",  "Name",     "Frequency",    "Duplex",     "Offset",    "Tone",     "rToneFreq",
    "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode",     "TStep",
    "Skip",      "Power",    "Comment",      "URCALL",     "RPT1CALL",  "RPT2CALL", "DVCODE"};

using CsvRow = std::array<std::string, kCsvColumnCount>;
// A row as read: a column the text does not have is missing, and the channel keeps that field.
using CsvFields = std::array<std::optional<std::string>, kCsvColumnCount>;

// The power levels in watts, as rows write them: High "5.0W", Middle "2.0W", Low "1.0W". A row
// read back takes the level nearest to its watts: 3.5 W and more High, 1.5 W and more Middle,
// less Low.
struct PowerWatts {
    std::int16_t power;     // ChannelRecord::Power
    std::string_view watts; // as written
};
inline constexpr std::array<PowerWatts, 3> kPowerWatts = {{{0, "5.0W"}, {1, "2.0W"}, {2, "1.0W"}}};

// The row of a channel; `bandCode` selects the step list its StepIndex points into.
CsvRow ChannelToCsvRow(const ChannelRecord& channel, std::int16_t bandCode);

// Why a row cannot become a channel. The values that go with a problem fill the placeholders of
// its text (RowProblemText).
enum class RowProblem {
    kFieldCount,      // the row's field count, the header's
    kUnclosedQuote,   //
    kMissingColumn,   // the column's name (a header without Location or Frequency)
    kLocation,        // the location as written
    kRepeatedChannel, // the channel, the line that named it first
    kNoFrequency,     //
    kFrequency,       // the frequency as written
    kRxOutOfBand,     // the frequency in MHz, the band's lowest, its highest
    kRxOffGrid,       // the frequency in MHz
    kDuplex,          // the duplex as written
    kOffset,          // the offset as written
    kTxOutOfBand,     // the transmit frequency in MHz, the band's lowest, its highest
    kTxOffGrid,       // the transmit frequency in MHz
    kRepeaterTx,      // the channel, the transmit frequency in MHz
    kToneMode,        // the tone mode as written
    kCrossMode,       // the cross mode as written
    kTone,            // the tone as written
    kDcsCode,         // the code as written
    kDcsPolarity,     // the polarity as written
    kMode,            // the mode as written
    kStep,            // the step as written
    kSkip,            // the skip as written
    kPower,           // the power as written
    kNameLength,      // the name
    kNameCharacters,  // the name
};
struct RowRefusal {
    int line = 0;
    RowProblem problem = RowProblem::kFieldCount;
    std::vector<std::string> values;
};

// `text` with %1, %2 .. replaced by the values.
std::string FillPlaceholders(std::string text, const std::vector<std::string>& values);

// "line N: reason" in the language of `texts`.
std::string RowRefusalText(const RowRefusal& refusal, const LanguageTexts& texts);

// The record a channel the table does not hold starts from: the channel editor's defaults for
// a new channel (low power up to channel 8, no tones).
ChannelRecord NewImportedChannel(int number);

// The channel `number` as the row gives it, built on `base` (the channel it replaces, or
// NewImportedChannel): the fields the row carries are taken from it and checked, every other
// field keeps the base's value. The squelch mode follows the editor's rule when the row sets or
// clears the tone that governs it. A refusal carries line 0: the caller knows the line.
std::variant<ChannelRecord, RowRefusal> ChannelFromCsvFields(const CsvFields& fields, int number,
                                                             const ChannelRecord& base,
                                                             const AppState& app);

} // namespace krv
