/*
 * Prepares what the printout shows: channel table positions in number order, one block per channel
 * built from the channel editor's own cell texts and lists, and the contact book laid out in rows
 * of three groups.
 */
#include "editing/printout_rows.h"

#include "app/built_in_messages.h"
#include "codeplug/frequency.h"
#include "codeplug/list_helpers.h"
#include "editing/channel_lists.h"
#include "editing/channel_texts.h"
#include "files/display_text.h"

#include <algorithm>

namespace krv {

namespace {

// The printout shows what the editor shows; a value the editor would warn about is not a
// reason to stop printing.
class DiscardingSink : public MessageSink {
public:
    void ShowMessage(const std::string&) override {}
};

std::string WithUnit(const std::string& frequency) {
    // An empty cell stays empty rather than printing a bare unit.
    return frequency.empty() ? frequency : frequency + " MHz";
}

} // namespace

std::vector<int> ChannelsInNumberOrder(const ChannelTable& table) {
    std::vector<int> positions;
    // A count outside the table's range is clamped, so a negative count gives no positions.
    const int count = std::clamp<int>(table.ChannelCount, 0, ChannelTable::kSize);
    for (int i = 0; i < count; ++i)
        positions.push_back(i);
    // The stable sort keeps channels with equal numbers in their table order.
    std::stable_sort(positions.begin(), positions.end(), [&table](int a, int b) {
        return table.entries[a].Number < table.entries[b].Number;
    });
    return positions;
}

ChannelBlock PrintedChannelBlock(const ChannelRecord& channel, const AppState& app) {
    DiscardingSink quiet;
    // The quiet sink receives any warning the cell texts would raise, so conversion problems print
    // silently.
    const ChannelRowTexts grid = ChannelCellTexts(channel, StepList(app.BandCode), app, quiet);
    const auto text = [&app](int key) { return app.texts.GetLanguageText(key); };
    const auto check = [&app](std::int16_t value) {
        return BuiltInMessages(value != 0 ? BuiltInMessage::CheckOn : BuiltInMessage::CheckOff,
                               app.LanguageIndex);
    };
    // The editor forces low power on the first channels.
    const int power = channel.Number <= kLastLowPowerChannel ? kLowPowerEntry : channel.Power;

    ChannelBlock block;
    block.heading = text(1751) + " " + ChannelLabel(channel.Number);
    block.lines = {{
        {{{text(1101), WithUnit(grid[1])}, {text(1102), WithUnit(grid[2])}}},
        {{{text(1103), grid[3]}, {text(1104), grid[4]}}},
        {{{text(1106), ListTextAtOr(BandwidthMirror(), channel.Bandwidth, 2)},
          {text(1109), ListTextAtOr(PowerList(app.texts), power == 3 ? 2 : power, 0)}}},
        {{{text(1107) + " " + text(1112), grid[8]}, {text(1107) + " " + text(1113), grid[9]}}},
        {{{text(1742), ListTextAtOr(OffOnList(app.texts), channel.Scrambler, 0)},
          {text(1717), ListTextAtOr(BusyLockList(app.texts), channel.BusyLock, 0)}}},
        {{{text(1105), check(channel.TxInhibit)}, {text(1207), check(channel.Reverse)}}},
        {{{text(1114), check(channel.Talkaround)}, {text(1746), check(channel.Compander)}}},
        {{{text(1111), check(channel.ScanSkip)}, {text(1110), grid[10]}}},
        {{{text(1745), ListTextAtOr(SquelchMasterList(app.texts), channel.SquelchMode, 0)},
          {text(1116), ListTextAtOr(ExtraDisplayList(app.texts),
                                    ExtraDisplayPositionOf(channel.ExtraDisplay), 0)}}},
        {{{text(1743), ListTextAtOr(PttIdList(app.texts), channel.DtmfPttId, 0)},
          {text(1744), ListTextAtOr(PttIdList(app.texts), channel.FiveTonePttId, 0)}}},
    }};
    return block;
}

std::vector<ContactBookRow> PrintedContactBook(const ContactBook& book) {
    std::vector<ContactBookRow> rows(kContactBookRows);
    for (int r = 0; r < kContactBookRows; ++r)
        for (int group = 0; group < kContactBookGroups; ++group) {
            // With 50 rows, row 27 holds entries 27, 77 and 127.
            const int index = r + group * kContactBookRows;
            // Groups whose index lies past the book stay empty; with 128 entries, row 28 has
            // entries 28 and 78 and an empty third group.
            if (index >= static_cast<int>(book.size()))
                continue;
            const ContactBookEntry& entry = book[static_cast<std::size_t>(index)];
            rows[r][group] =
                PrintedContact{std::to_string(index), RecordTextForDisplay(entry.Code.Raw()),
                               RecordTextForDisplay(entry.Name.Raw())};
        }
    return rows;
}

} // namespace krv
