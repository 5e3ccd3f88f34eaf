/*
 * Applies the grid's edit commands to one row. Rows that IsRepeaterChannel rejects are refused
 * outright. Cut on a channel that is not in use still counts as applied, though nothing changes.
 */
#include "editing/channel_commands.h"

#include "editing/channel_lists.h"

namespace krv {

bool RunChannelCommand(ChannelTable& table, ChannelCommand command, int row) {
    if (!IsRepeaterChannel(row))
        return false;
    const int index = ChannelIndexOf(table, row);
    switch (command) {
    case ChannelCommand::kDelete:
        DeleteChannel(table, row);
        return true;
    case ChannelCommand::kCut:
        if (index >= 0 && table.entries[static_cast<std::size_t>(index)].Valid == 1)
            DeleteChannel(table, row);
        return true;
    case ChannelCommand::kCopy:
    case ChannelCommand::kPaste:
        break;
    }
    return false;
}

} // namespace krv
