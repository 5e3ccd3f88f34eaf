// The grid's channel commands on a table holding channels 3, 8, 9, 10 (not in use), 11 and 14.

#include "editing/channel_commands.h"
#include "editing_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace krv::test {
namespace {

// Each case acts on the channel whose number equals row in a fresh table, then checks whether the
// command asks for a redraw and which channel numbers remain.
TEST(ChannelCommandsTest, OnlyChannelsEightToFourteenAreCutOrDeleted) {
    using enum ChannelCommand;
    const struct {
        const char* what;
        ChannelCommand command;
        int row;
        bool redraws;
        bool removes;
    } cases[] = {
        {"delete outside 8..14", kDelete, 3, false, false},
        {"delete on row 7", kDelete, 7, false, false},
        {"delete on row 8", kDelete, 8, true, true},
        {"delete on row 14", kDelete, 14, true, true},
        {"delete on row 15", kDelete, 15, false, false},
        {"delete of a channel not in use", kDelete, 10, true, true},
        {"delete without channel", kDelete, 12, true, false},
        {"cut", kCut, 11, true, true},
        {"cut of a channel not in use", kCut, 10, true, false},
        {"cut without channel", kCut, 12, true, false},
        {"cut outside 8..14", kCut, 3, false, false},
        {"copy", kCopy, 9, false, false},
        {"paste", kPaste, 9, false, false},
    };
    for (const auto& c : cases) {
        ChannelTable table;
        std::vector<int> expected;
        for (const int number : {3, 8, 9, 10, 11, 14}) {
            table.entries[table.ChannelCount++] = UsedChannel(number);
            // The expected list drops the row's channel only in the cases that remove it.
            if (!(c.removes && number == c.row))
                expected.push_back(number);
        }
        // The fourth entry is marked not in use: delete still removes it, while cut leaves it in
        // place.
        table.entries[3].Valid = 0; // channel 10

        // Row 12 holds no channel, so delete and cut return true there but leave all six numbers.
        EXPECT_EQ(RunChannelCommand(table, c.command, c.row), c.redraws) << c.what;

        std::vector<int> numbers;
        for (int i = 0; i < table.ChannelCount; ++i)
            numbers.push_back(table.entries[i].Number);
        EXPECT_EQ(numbers, expected) << c.what;
    }
}

} // namespace
} // namespace krv::test
