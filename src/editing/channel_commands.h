#pragma once

#include "codeplug/channel_record.h"

namespace krv {

// The channel commands of the grid's menu and toolbar.
enum class ChannelCommand : char { kCopy = 'C', kCut = 'X', kPaste = 'V', kDelete = 'D' };

// Runs a channel command on the channel of a grid row. Only the rows of channels 8 to 14 can
// change: Delete removes the channel, Cut removes it when it is in use (Valid 1); Copy and Paste
// do nothing. True when the command applied to the row, which is then drawn again.
bool RunChannelCommand(ChannelTable& table, ChannelCommand command, int row);

} // namespace krv
