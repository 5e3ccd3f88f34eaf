/*
 * Tests for channel records and the channel table: the defaults NewChannelRecord sets, lookup and
 * deletion over the first ChannelCount entries, repair of channel references in scan and alert
 * settings, and the byte order ForEachField visits. TableOf and NumbersOf build and read tables by
 * channel number. FileBytes turns any record into the bytes a data file would hold, so each layout
 * check reads as an offset into a string.
 */
#include "codeplug/channel_record.h"
#include "codeplug/function_settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace krv {
namespace {

// Appends each number in order after the current ChannelCount, so it relies on a default
// ChannelTable starting with a count of 0. Valid is set by hand because NewChannelRecord leaves it
// 0.
ChannelTable TableOf(std::vector<int> numbers) {
    ChannelTable table;
    for (int number : numbers) {
        table.entries[table.ChannelCount] = NewChannelRecord(number);
        table.entries[table.ChannelCount].Valid = 1;
        ++table.ChannelCount;
    }
    return table;
}

// Reads back only the counted entries, so records stored past ChannelCount never show up.
std::vector<int> NumbersOf(const ChannelTable& table) {
    std::vector<int> numbers;
    for (int i = 0; i < table.ChannelCount; ++i)
        numbers.push_back(table.entries[i].Number);
    return numbers;
}

TEST(ChannelTableTest, ANewChannelStartsFromTheDefaults) {
    const ChannelRecord r = NewChannelRecord(17);
    EXPECT_EQ(r.Number, 17);
    EXPECT_EQ(r.Valid, 0);
    EXPECT_EQ(r.RxFrequency.Raw(), "FFFFFFFFF");
    EXPECT_EQ(r.OffsetFrequency.Raw(), "000000000");
    EXPECT_EQ(r.Name.Stripped(), "");
    EXPECT_EQ(r.StepIndex, 4);
    EXPECT_EQ(r.Bandwidth, 2);
    EXPECT_EQ(r.PttIdCode.Raw(), "00000");
    EXPECT_EQ(r.RxTone.Stripped(), "");
    EXPECT_EQ(r.TxTone.Stripped(), "");
    ChannelRecord zeroed = r;
    // Number, StepIndex and Bandwidth are the only integers the defaults set to nonzero, so they
    // are cleared before the nonzero integer fields are counted. The if constexpr skips every
    // field that is not an integer.
    zeroed.Number = zeroed.StepIndex = zeroed.Bandwidth = 0;
    std::int16_t nonZero = 0;
    ForEachField(zeroed, [&](const auto& field) {
        if constexpr (std::is_integral_v<std::remove_cvref_t<decltype(field)>>)
            nonZero = static_cast<std::int16_t>(nonZero + (field != 0));
    });
    EXPECT_EQ(nonZero, 0) << "every other number is 0";
}

TEST(ChannelTableTest, FindAndDeleteLookOnlyAtUsedEntries) {
    ChannelTable table = TableOf({3, 12, 7, 12, 201});
    table.entries[5] = NewChannelRecord(40); // beyond the count: not a channel
    EXPECT_TRUE(FindChannel(table, 7));
    EXPECT_FALSE(FindChannel(table, 40));
    // The index is zero-based and names the first of the two 12s.
    EXPECT_EQ(ChannelIndexOf(table, 12), 1);

    // 40 is stored only past the count, so this deletion changes nothing.
    DeleteChannel(table, 40);
    EXPECT_EQ(NumbersOf(table), (std::vector<int>{3, 12, 7, 12, 201}));
    DeleteChannel(table, 12); // the first match only, later entries move down
    EXPECT_EQ(NumbersOf(table), (std::vector<int>{3, 7, 12, 201}));
    DeleteChannel(table, 201);
    DeleteChannel(table, 3);
    EXPECT_EQ(NumbersOf(table), (std::vector<int>{7, 12}));
    DeleteChannel(table, 7);
    DeleteChannel(table, 12);
    EXPECT_EQ(table.ChannelCount, 0);
    // Deleting from an empty table keeps the count at 0 instead of taking it below 0.
    DeleteChannel(table, 12);
    EXPECT_EQ(table.ChannelCount, 0);
}

TEST(ChannelTableTest, ChannelReferencesFollowTheTable) {
    struct Case {
        const char* what;
        std::vector<int> channels;
        int reference;
        int repaired;
    };
    // A reference that is missing, or 0, becomes the last regular channel in table order. In {3,
    // 12, 7, 201, 203} that is 7, because 201 and 203 are not taken as regular channels; with no
    // regular channel left the result is 0.
    const Case cases[] = {
        {"existing channel kept", {3, 12, 7, 201, 203}, 12, 12},
        {"missing channel: last regular in table order", {3, 12, 7, 201, 203}, 9, 7},
        {"none becomes a channel too", {3, 12, 7, 201, 203}, 0, 7},
        {"PA is no regular channel", {3, 201, 203}, 201, 3},
        {"no regular channel left", {201, 202, 203}, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScanSettings scan;
        AlertSettings alert;
        scan.PriorityChannel1 = scan.PriorityChannel2 = alert.EmergencyChannel =
            static_cast<std::uint8_t>(c.reference);
        scan.PriorityGroup1 = 77; // not a reference
        RepairChannelReferences(TableOf(c.channels), scan, alert);
        EXPECT_EQ(scan.PriorityChannel1, c.repaired);
        EXPECT_EQ(scan.PriorityChannel2, c.repaired);
        EXPECT_EQ(alert.EmergencyChannel, c.repaired);
        EXPECT_EQ(scan.PriorityGroup1, 77);
    }

    // After 12 is deleted the table is {3, 7}, so the priority channel moves to 7, while emergency
    // channel 3 still exists and stays.
    ChannelTable table = TableOf({3, 12, 7});
    ScanSettings scan;
    AlertSettings alert;
    scan.PriorityChannel1 = 12;
    alert.EmergencyChannel = 3;
    DeleteChannel(table, 12);
    RepairChannelReferences(table, scan, alert);
    EXPECT_EQ(scan.PriorityChannel1, 7);
    EXPECT_EQ(alert.EmergencyChannel, 3);
}

// Writes a record the way the data files do: field by field, integers little-endian.
template <class Record> std::string FileBytes(const Record& record) {
    std::string bytes;
    ForEachField(record, [&](const auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        // Only int16, uint8 and fields with Raw() are handled, so a record with any other field
        // type fails to compile here.
        if constexpr (std::is_same_v<Field, std::int16_t>) {
            bytes += static_cast<char>(field & 0xFF);
            bytes += static_cast<char>((field >> 8) & 0xFF);
        } else if constexpr (std::is_same_v<Field, std::uint8_t>) {
            bytes += static_cast<char>(field);
        } else {
            bytes += field.Raw();
        }
    });
    return bytes;
}

TEST(ChannelTableTest, RecordsAreVisitedInFileOrder) {
    ChannelRecord r = NewChannelRecord(0x0102);
    r.RxFrequency.Assign("046256250");
    r.Name.Assign("NAME");
    r.PttIdDecode = 0x0304;
    r.RxTone.Assign("0107");
    r.TxTone.Assign("83ED");
    const std::string channel = FileBytes(r);
    // Worked layout: Number 0x0102 gives bytes 02 01 at offset 0, the 9-character frequencies sit
    // at 6 and 15, the 7-character name is padded with spaces at 24, and StepIndex 4 is the int16
    // at 31.
    ASSERT_EQ(channel.size(), 116u);
    EXPECT_EQ(channel.substr(0, 2), "\x02\x01");
    EXPECT_EQ(channel.substr(6, 9), "046256250");
    EXPECT_EQ(channel.substr(15, 9), "000000000");
    EXPECT_EQ(channel.substr(24, 7), "NAME   ");
    EXPECT_EQ(channel.substr(31, 2), std::string("\x04\x00", 2)); // StepIndex
    EXPECT_EQ(channel.substr(101, 2), "\x04\x03");                // PttIdDecode
    // The last 13 bytes are the 5-digit PttIdCode default followed by the 4-character RxTone and
    // TxTone.
    EXPECT_EQ(channel.substr(103), "00000010783ED");

    OptionSettings option;
    ResetOptionSettings(option);
    option.Option1702 = 2;
    option.Option1715 = 9;
    option.toneCode2.Assign("ABCD");
    option.Option1819 = 1;
    const std::string options = FileBytes(option);
    // The first 22 integers take two bytes each and fill offsets 0 to 43, which is why the 23rd
    // starts at 44.
    ASSERT_EQ(options.size(), 83u);
    EXPECT_EQ(options.substr(0, 2), std::string("\x02\x00", 2));
    EXPECT_EQ(options.substr(44, 2), std::string("\x09\x00", 2)); // the 23rd integer
    EXPECT_EQ(options.substr(46, 7), "Welcome");
    EXPECT_EQ(options.substr(55, 6), std::string("\0     ", 6));
    EXPECT_EQ(options.substr(65, 4), "ABCD");
    EXPECT_EQ(options.substr(81), std::string("\x00\x01", 2));

    ScanSettings scan;
    scan.PriorityChannel2 = 31;
    // PriorityChannel2 is visited last, so 31 shows as the final byte 0x1F; the other bytes are
    // the defaults of a plain ScanSettings.
    EXPECT_EQ(FileBytes(scan), std::string("\0\0\0\x05\x05\0\0\0\0\0\0\0\0\x1F", 14));
    EXPECT_EQ(FileBytes(AlertSettings{}), std::string("\0\0\0\0\0\0\0\0\0\0\x01\x05", 12));
}

} // namespace
} // namespace krv
