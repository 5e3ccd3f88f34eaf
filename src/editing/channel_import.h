#pragma once

#include "app/app_state.h"
#include "codeplug/codeplug.h"
#include "editing/channel_csv.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

// Channels to and from CSV or tab-separated text: a file, the clipboard, a spreadsheet.

// The rows of a text, every one checked before anything changes.
struct ChannelRows {
    std::vector<ChannelRecord> channels; // the good rows as channels, in the order of the text
    std::vector<RowRefusal> refusals;
    std::vector<std::string> unknownColumns; // header names the layout does not have: ignored
};

// Reads channel rows. The first record is the header line when it names a column of the layout;
// without one, the rows hold the layout's columns in order. Each row goes to the channel its
// Location names or, given `firstChannel` (a paste), the n-th row to channel firstChannel + n
// whatever its Location. A channel the table holds is the base its new values are laid on.
ChannelRows ReadChannelRows(std::string_view text, char delimiter, const ChannelTable& table,
                            const AppState& app, std::optional<int> firstChannel = std::nullopt);

// The numbers of the channels in use in the table (regular ones with a receive frequency) that
// `channels` would replace, ascending.
std::vector<int> ChannelsReplaced(const ChannelTable& table,
                                  const std::vector<ChannelRecord>& channels);

// Stores the channels in one step, each replacing the table's channel of its number or added
// after the others, and repairs the scan and alert settings' channel references.
void StoreChannels(Codeplug& codeplug, const std::vector<ChannelRecord>& channels);

// The channels a row can carry, ascending: regular channels in use with a receive frequency,
// of `numbers` only when given.
std::vector<int> ChannelsForRows(const ChannelTable& table,
                                 const std::optional<std::vector<int>>& numbers = std::nullopt);

// Those channels as a header line and one row each, every line ending in CR LF.
std::string ChannelRowsText(const ChannelTable& table, const std::vector<int>& numbers,
                            std::int16_t bandCode, char delimiter);

// Channel numbers as the user reads them: "1-3, 8, 12-14".
std::string ChannelNumbersText(const std::vector<int>& numbers);

// The question before good rows are stored: where they go, the channels in use they overwrite,
// the rows refused ("line N: reason", the first `shownRefusals` of them) and the columns
// ignored, ending in `questionKey` ("Import these channels?").
std::string StoreQuestionText(const ChannelRows& rows, const std::vector<int>& replaced,
                              const LanguageTexts& texts, int questionKey,
                              std::size_t shownRefusals = 15);

// The message when no row can be stored: the refusals, then that nothing changed.
std::string NothingStoredText(const ChannelRows& rows, const LanguageTexts& texts,
                              std::size_t shownRefusals = 15);

} // namespace krv
