// What the printout shows of the channels and the contact book.

#include "editing/printout_rows.h"
#include "editing_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace krv::test {
namespace {

TEST(PrintoutOrder, ChannelsPrintInAscendingNumberWhateverTheirTableOrder) {
    ChannelTable table;
    const int numbers[] = {203, 7, 1, 202, 30, 2, 201, 11, 5, 100, 3};
    // The numbers are deliberately out of order so the sort is exercised.
    for (const int number : numbers)
        table.entries[table.ChannelCount++] = UsedChannel(number);
    // Written one past ChannelCount, so only the count decides which entries are listed.
    table.entries[table.ChannelCount] = UsedChannel(4); // beyond the count: not in use

    std::vector<int> printed;
    // Each returned value is a position in the table, not a channel number.
    for (const int position : ChannelsInNumberOrder(table))
        printed.push_back(table.entries[position].Number);
    EXPECT_EQ(printed, (std::vector<int>{1, 2, 3, 5, 7, 11, 30, 100, 201, 202, 203}));
}

TEST(PrintoutOrder, AnEmptyTableOrABrokenCountPrintsNoChannelTwice) {
    ChannelTable table;
    EXPECT_TRUE(ChannelsInNumberOrder(table).empty());
    // A count above kSize is limited to kSize, so no position repeats or runs past the table.
    table.ChannelCount = 999; // never more positions than the table has
    EXPECT_EQ(ChannelsInNumberOrder(table).size(), std::size_t{ChannelTable::kSize});
}

class ChannelBlockTest : public ::testing::Test {
protected:
    // The value printed beside `key`'s caption, on whichever side of its line.
    std::string ValueOf(const ChannelBlock& block, const std::string& caption) {
        // Returns the value of the first pair whose caption matches, on any line and either side.
        for (const auto& line : block.lines)
            for (const PrintedPair& pair : line)
                if (pair.caption == caption)
                    return pair.value;
        ADD_FAILURE() << "no caption " << caption;
        return {};
    }
    EditingFixture fixture;
};

TEST_F(ChannelBlockTest, ShowsTheChannelAsTheEditorDoes) {
    ChannelRecord channel = UsedChannel(12, "046255000");
    channel.OffsetDirection = 1; // transmit below
    // Direction 1 subtracts the offset: 462.55 − 0.5 gives 457.55 MHz for transmit.
    channel.OffsetFrequency.Assign("000500000");
    channel.Name.Assign("BASE");
    channel.RxTone.Assign("0100"); // the first CTCSS tone
    channel.TxTone.Assign("0200"); // the first DCS code
    channel.SignallingType = 1;
    channel.DtmfMemoryIndex = 2;
    channel.ScanSkip = 1;
    channel.Power = 0;
    const ChannelBlock block = PrintedChannelBlock(channel, fixture.app);

    EXPECT_EQ(block.heading, "Channel 12");
    EXPECT_EQ(block.lines[0][0].caption, fixture.Text(1101));
    EXPECT_EQ(block.lines[0][0].value, "462.55000 MHz");
    EXPECT_EQ(block.lines[0][1].caption, fixture.Text(1102));
    EXPECT_EQ(block.lines[0][1].value, "457.55000 MHz");
    EXPECT_EQ(ValueOf(block, fixture.Text(1103)), "BASE");
    EXPECT_EQ(ValueOf(block, fixture.Text(1107) + " " + fixture.Text(1112)), "67.0");
    EXPECT_EQ(ValueOf(block, fixture.Text(1107) + " " + fixture.Text(1113)), "1--023N");
    // DtmfMemoryIndex 2 prints as M3, one higher than the stored index.
    EXPECT_EQ(ValueOf(block, fixture.Text(1110)), "DTMF M3");
    EXPECT_EQ(ValueOf(block, fixture.Text(1111)), "ON");
    EXPECT_EQ(ValueOf(block, fixture.Text(1105)), "OFF");
    EXPECT_EQ(ValueOf(block, fixture.Text(1109)), fixture.Text(1204));
}

TEST_F(ChannelBlockTest, SpecialChannelsSignallingAndForcedLowPower) {
    struct Case {
        int number;
        int signallingType;
        std::string heading;
        std::string signalling;
        std::string power;
    };
    // Channels 201, 202 and 203 head as PA, PB and VFO. Signalling type 2 prints "2tone" with
    // TwoToneIndex, type 3 prints "5tone" with FiveToneIndex, and type 0 prints text 1206. Channel
    // 8 prints text 1205 for power where the special channels print 1204.
    const Case cases[] = {
        {201, 2, "Channel PA", "2tone 7", fixture.Text(1204)},
        {202, 3, "Channel PB", "5tone 7", fixture.Text(1204)},
        {203, 0, "Channel VFO", fixture.Text(1206), fixture.Text(1204)},
        {8, 0, "Channel 8", fixture.Text(1206), fixture.Text(1205)}, // low power only
    };
    for (const Case& c : cases) {
        ChannelRecord channel = UsedChannel(c.number);
        channel.SignallingType = static_cast<std::int16_t>(c.signallingType);
        channel.TwoToneIndex = 7;
        channel.FiveToneIndex = 7;
        const ChannelBlock block = PrintedChannelBlock(channel, fixture.app);
        EXPECT_EQ(block.heading, c.heading);
        EXPECT_EQ(ValueOf(block, fixture.Text(1110)), c.signalling) << c.heading;
        EXPECT_EQ(ValueOf(block, fixture.Text(1109)), c.power) << c.heading;
    }
}

TEST_F(ChannelBlockTest, ChineseCheckBoxesAndAChannelWithoutFrequency) {
    // Language index 2 switches the check marks to the Chinese on and off words.
    fixture.app.LanguageIndex = 2;
    // An all-F receive frequency prints as empty, without the MHz suffix.
    ChannelRecord channel = UsedChannel(3, "FFFFFFFFF");
    channel.Reverse = 1;
    const ChannelBlock block = PrintedChannelBlock(channel, fixture.app);
    EXPECT_EQ(block.lines[0][0].value, ""); // no " MHz" after nothing
    EXPECT_EQ(ValueOf(block, fixture.Text(1207)), "开");
    EXPECT_EQ(ValueOf(block, fixture.Text(1114)), "关");
}

TEST(PrintedContactBook, FiftyRowsOfThreeGroups) {
    // Row r holds entries r, r + 50 and r + 100, so 128 entries (0 to 127) fill the third column
    // only up to row 27. Trailing spaces and a NUL are trimmed from codes and names.
    ContactBook book{};
    book[20].Code.Assign("12345");
    book[20].Name.Assign("ALPHA");
    book[120].Code.Assign(std::string("987\0", 4));
    book[120].Name.Assign("OMEGA  ");
    const auto rows = PrintedContactBook(book);
    ASSERT_EQ(rows.size(), 50u);
    const auto& row20 = rows[20];
    ASSERT_TRUE(row20[0] && row20[1] && row20[2]);
    EXPECT_EQ(row20[0]->number, "20");
    EXPECT_EQ(row20[0]->code, "12345");
    EXPECT_EQ(row20[0]->name, "ALPHA");
    EXPECT_EQ(row20[1]->number, "70");
    EXPECT_EQ(row20[2]->number, "120");
    EXPECT_EQ(row20[2]->code, "987");
    EXPECT_EQ(row20[2]->name, "OMEGA");
    EXPECT_TRUE(rows[27][2]);  // entry 127, the last
    EXPECT_FALSE(rows[28][2]); // there is no entry 128
    EXPECT_FALSE(rows[49][2]);
    EXPECT_EQ(rows[49][1]->number, "99");
}

} // namespace
} // namespace krv::test
