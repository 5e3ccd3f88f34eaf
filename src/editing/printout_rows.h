#pragma once

#include "app/app_state.h"
#include "codeplug/channel_record.h"
#include "codeplug/dtmf_settings.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace krv {

// What the printout shows of the records that it prints without a dialog: the channels with the
// channel editor's captions, and the contact book.

// A caption and the value beside it.
struct PrintedPair {
    std::string caption;
    std::string value;
};

// One channel as printed: its heading ("Channel 12", "Channel VFO") and ten lines of two
// caption/value pairs in the channel editor's words.
inline constexpr int kChannelBlockLines = 10;
struct ChannelBlock {
    std::string heading;
    std::array<std::array<PrintedPair, 2>, kChannelBlockLines> lines;
};

// The table positions of the channels in use, in ascending channel number whatever their order
// in the table.
std::vector<int> ChannelsInNumberOrder(const ChannelTable& table);

// The block of one channel; frequencies that do not convert print as the editor shows them,
// without a warning.
ChannelBlock PrintedChannelBlock(const ChannelRecord& channel, const AppState& app);

// The contact book prints as fifty rows of three groups: row r holds entries r, r + 50 and
// r + 100 where the book has them.
inline constexpr int kContactBookRows = 50;
inline constexpr int kContactBookGroups = 3;
struct PrintedContact {
    std::string number; // the entry's position, 0 .. 127
    std::string code;
    std::string name;
};
using ContactBookRow = std::array<std::optional<PrintedContact>, kContactBookGroups>;
std::vector<ContactBookRow> PrintedContactBook(const ContactBook& book);

} // namespace krv
