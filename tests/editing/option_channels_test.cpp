// The power-on channel list of the function settings and its texts.

#include "editing/option_channels.h"
#include "editing_fixture.h"

#include <gtest/gtest.h>

namespace krv::test {
namespace {

// Channels in table order, VFO first; 7 is not in use.
ChannelTable MixedChannels() {
    ChannelTable table;
    for (const int number : {203, 1, 5, 7, 22, 23, 150, 201, 202})
        table.entries[table.ChannelCount++] = UsedChannel(number);
    table.entries[3].Valid = 0;
    return table;
}

TEST(OptionChannelsTest, ListOffersValidChannelsOfTheMode) {
    const ChannelTable table = MixedChannels();
    EXPECT_EQ(OptionChannelList(table, 0), (TextList{"1", "5", "22"}));
    EXPECT_EQ(OptionChannelList(table, 1), (TextList{"1", "5", "22", "23", "150", "PA", "PB"}));
    EXPECT_EQ(OptionChannelList(table, 2), TextList{"0"}); // an unknown mode offers nothing
    ChannelTable vfoOnly;
    vfoOnly.entries[vfoOnly.ChannelCount++] = UsedChannel(203);
    EXPECT_EQ(OptionChannelList(vfoOnly, 1), TextList{"0"});
}

TEST(OptionChannelsTest, TextsAndValues) {
    const std::pair<int, const char*> cases[] = {{200, "PA"}, {201, "PB"}, {4, "5"}, {149, "150"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(OptionChannelText(value), text);
        EXPECT_EQ(OptionChannelValue(text), value);
    }
    EXPECT_EQ(OptionChannelValue("0"), -1); // the lone entry of an empty list
}

TEST(OptionChannelsTest, ValidChannelMustBeUsedAndValid) {
    ChannelTable table = MixedChannels();
    EXPECT_TRUE(IsValidChannel(table, 22));
    EXPECT_FALSE(IsValidChannel(table, 7));
    EXPECT_FALSE(IsValidChannel(table, 9));
    table.ChannelCount = 2; // entries past the count are not in use
    EXPECT_FALSE(IsValidChannel(table, 22));
}

} // namespace
} // namespace krv::test
