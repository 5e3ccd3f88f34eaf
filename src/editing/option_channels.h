#pragma once

#include "codeplug/channel_record.h"
#include "codeplug/list_helpers.h"

#include <string>
#include <string_view>

namespace krv {

// The power-on channel list of the function settings: every channel in use whose number the
// channel mode allows (ExtendedChannels 0: 1 to 22; 1: all, with "PA" and "PB"), in ascending
// order. The VFO is never offered. When nothing is offered the list holds the lone entry "0".
TextList OptionChannelList(const ChannelTable& channels, int ExtendedChannels);

// True when a used entry of the table has that number and is valid.
bool IsValidChannel(const ChannelTable& channels, int number);

// The list text of an OptionChannel value (channel number - 1): 200 "PA", 201 "PB", otherwise the
// channel number.
std::string OptionChannelText(int OptionChannel);
// The OptionChannel value of a list text; the lone "0" gives -1.
int OptionChannelValue(std::string_view text);

} // namespace krv
