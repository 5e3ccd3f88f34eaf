#pragma once

#include "codeplug/channel_record.h"
#include "codeplug/list_helpers.h"

#include <string>
#include <string_view>

namespace krv {

// The channel lists of the scan and alarm editors: every regular channel (1 to 200) of the
// table as its number minus one (channel 1 is listed as 0), once each, in numeric order.
TextList RegularChannelList(const ChannelTable& channels);
// The list text of a stored channel number (number - 1).
std::string RegularChannelText(int number);
// The channel number a list text stores: the shown value + 1; 0 (none) for an empty text.
std::uint8_t RegularChannelOf(std::string_view text);

} // namespace krv
