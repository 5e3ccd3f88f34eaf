#pragma once

#include "app/app_state.h"
#include "app/message_sink.h"
#include "codeplug/channel_record.h"

#include <array>
#include <string>
#include <vector>

namespace krv {

// The production station's table of the regular channels: one row of 9 cells per channel, each
// cell "header|value".
struct ChannelSheet {
    static constexpr int kColumns = 9;
    static constexpr std::size_t kMaxCells = 4096;
    using Row = std::array<std::string, kColumns>;

    std::vector<Row> rows;
};

// The sheet of the table's regular channels (1 to 200) in table order, as many as its cells
// hold.
ChannelSheet BuildChannelSheet(const ChannelTable& table, const AppState& app,
                               MessageSink& messages);

// The cells of one channel.
ChannelSheet::Row ChannelSheetRow(const ChannelRecord& record, const AppState& app,
                                  MessageSink& messages);

} // namespace krv
