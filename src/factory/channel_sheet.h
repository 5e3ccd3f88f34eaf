#pragma once

#include "app/app_state.h"
#include "app/message_sink.h"
#include "codeplug/change_marks.h"

#include <array>
#include <string>
#include <vector>

namespace krv {

// The automatic test's record of an encode: the change marks and a table of the regular
// channels for the production station, one row of 9 cells per channel, each cell "header|value".
class ChannelSheet : public ChangeMarks {
public:
    static constexpr int kColumns = 9;
    static constexpr std::size_t kMaxCells = 4096;
    using Row = std::array<std::string, kColumns>;

    ChannelSheet(const AppState& app, MessageSink& messages, std::set<CodecSection> selected)
        : ChangeMarks(std::move(selected))
        , app_(app)
        , messages_(messages) {}

    void AddChannelRow(const ChannelRecord& record) override;
    void Clear() override;

    const std::vector<Row>& Rows() const { return rows_; }

private:
    const AppState& app_;
    MessageSink& messages_;
    std::vector<Row> rows_;
};

// The cells of one channel, as AddChannelRow appends them.
ChannelSheet::Row ChannelSheetRow(const ChannelRecord& record, const AppState& app,
                                  MessageSink& messages);

} // namespace krv
