// Channel rows read from whole texts: header lines, refused rows with their line numbers beside
// the good ones, rows pasted into consecutive channels, storing them in one step, and the
// demo radio's channels out to CSV and back.

#include "codeplug/bulk_codec.h"
#include "editing/channel_import.h"
#include "editing/delimited_text.h"
#include "editing_fixture.h"
#include "radio-sim/model/radio_memory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace krv::test {
namespace {

const std::string kHeader = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,"
                            "DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,"
                            "Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n";

// A row of the layout for channel `location` on `frequency`, simplex, without tones.
std::string Row(const std::string& location, const std::string& frequency,
                const std::string& name = "", const std::string& tone = "",
                const std::string& rTone = "88.5") {
    // Fields are joined in the header's order, giving the header's 21 fields. Only Location, Name,
    // Frequency, Tone and rToneFreq vary, and the empty Duplex field with a zero offset keeps the
    // channel simplex.
    return location + "," + name + "," + frequency + ",,0.000000," + tone + "," + rTone +
           ",88.5,023,NN,023,Tone->Tone,NFM,12.50,,5.0W,,,,,\r\n";
}

// Returns the channel numbers of the records in the order the reader produced them, so each
// expectation checks both which rows were accepted and their order.
std::vector<int> Numbers(const std::vector<ChannelRecord>& channels) {
    std::vector<int> numbers;
    for (const ChannelRecord& channel : channels)
        numbers.push_back(channel.Number);
    return numbers;
}

// Holds only the line and problem of a refusal, so expected refusals can be written as brace pairs
// and compared whole through the defaulted equality.
struct Refused {
    int line;
    RowProblem problem;
    bool operator==(const Refused&) const = default;
};

// Copies the refusals in the reader's order, so a mismatch in sequence fails the comparison as
// well as a wrong line or problem.
std::vector<Refused> RefusedRows(const ChannelRows& rows) {
    std::vector<Refused> refused;
    for (const RowRefusal& refusal : rows.refusals)
        refused.push_back({refusal.line, refusal.problem});
    return refused;
}

// Writes at the current count and then raises it, which builds a table in a chosen entry order;
// the table must have room for one more entry.
void AddChannel(ChannelTable& table, const ChannelRecord& channel) {
    table.entries[static_cast<std::size_t>(table.ChannelCount++)] = channel;
}

class ChannelImportTest : public ::testing::Test {
protected:
    // Reads against the fixture's own channel table, so repeated and replaced channels are judged
    // from what the codeplug already holds. The delimiter is guessed from the text, which lets
    // comma and tab input share this helper. A given first number sends the rows to consecutive
    // channels from there, in place of their Location column.
    ChannelRows Read(const std::string& text, std::optional<int> first = std::nullopt) {
        return ReadChannelRows(text, GuessDelimiter(text), codeplug.channels, fixture.app, first);
    }

    EditingFixture fixture;
    Codeplug codeplug;
};

TEST_F(ChannelImportTest, RefusedRowsAreNamedByLineWhileTheGoodOnesAreRead) {
    const std::string text = kHeader +                                 // line 1
                             Row("1", "462.5625") +                    // 2
                             Row("2", "462.5x") +                      // 3: bad frequency
                             Row("3", "500.000000") +                  // 4: out of band
                             Row("4", "462.55", "", "Tone") +          // 5: good (88.5 Hz)
                             Row("5", "462.55", "", "Tone", "100.5") + // 6: unknown tone
                             Row("201", "462.55") +                    // 7: bad location
                             Row("PA", "462.55") +                     // 8: bad location
                             "6,,462.55,,0\r\n" +                      // 9: too few fields
                             Row("1", "462.6") +                       // 10: channel 1 again
                             Row("7", "462.7");                        // 11
    const ChannelRows rows = Read(text);
    EXPECT_EQ(Numbers(rows.channels), (std::vector<int>{1, 4, 7}));
    const std::vector<Refused> expected = {{3, RowProblem::kFrequency},
                                           {4, RowProblem::kRxOutOfBand},
                                           {6, RowProblem::kTone},
                                           {7, RowProblem::kLocation},
                                           {8, RowProblem::kLocation},
                                           {9, RowProblem::kFieldCount},
                                           {10, RowProblem::kRepeatedChannel}};
    ASSERT_EQ(RefusedRows(rows), expected);
    EXPECT_EQ(RowRefusalText(rows.refusals[5], fixture.app.texts),
              "line 9: the row has 5 fields, the header line 21");
    EXPECT_EQ(RowRefusalText(rows.refusals[6], fixture.app.texts),
              "line 10: channel 1 is given already on line 2");
}

TEST_F(ChannelImportTest, AFileWrittenByHandInTheLayoutIsRead) {
    // Byte order mark, LF endings, comments, a shorter header in another order, quoted names,
    // a column the layout does not know.
    const std::string text = "\xEF\xBB\xBF# channels for the site\n"
                             "Frequency,Location,Name,Tone,rToneFreq,Power,Notes\n"
                             "\n"
                             "462.5625,1,\"SITE A\",Tone,88.5,1.0W,first\n"
                             "# the next one is quoted throughout\n"
                             "\"467.5500\",\"2\",\"duty\",\"\",\"\",\"5.0W\",\"a, b\"\n";
    const ChannelRows rows = Read(text);
    // The byte order mark, the comment lines starting with # and the blank line are passed over
    // without any refusal.
    EXPECT_TRUE(rows.refusals.empty());
    // Columns are found by their header names, not their positions, so the shorter reordered
    // header still works. A name the layout does not know is reported here and not refused.
    EXPECT_EQ(rows.unknownColumns, (std::vector<std::string>{"Notes"}));
    ASSERT_EQ(Numbers(rows.channels), (std::vector<int>{1, 2}));
    const ChannelRecord& first = rows.channels[0];
    // Names are upper-cased and padded with blanks to seven characters, as "duty" below becomes
    // "DUTY   ".
    EXPECT_EQ(first.Name.Raw(), "SITE A ");
    // Frequencies are stored as nine digits in tens of hertz. For example, 462.5625 MHz is
    // 46256250 tens of hertz, zero-filled to 046256250.
    EXPECT_EQ(first.RxFrequency.Raw(), "046256250");
    EXPECT_EQ(first.TxTone.Raw(), "0107");
    // Power text maps to a list position: 1.0W gives 2 here and 5.0W gives 0.
    EXPECT_EQ(first.Power, 2);
    const ChannelRecord& second = rows.channels[1];
    // The quotes around each field are dropped. The last field "a, b" keeps its comma inside the
    // quotes, so the row still has the header's seven fields.
    EXPECT_EQ(second.Name.Raw(), "DUTY   ");
    EXPECT_EQ(second.RxFrequency.Raw(), "046755000");
    EXPECT_EQ(second.Power, 0); // 5.0W is High, though a new channel up to 8 starts Low
}

TEST_F(ChannelImportTest, AHeaderWithoutFrequencyOrLocationReadsNoRow) {
    for (const char* header : {"Location,Name\n", "Name,Frequency\n"}) {
        const ChannelRows rows = Read(std::string(header) + "1,462.55\n");
        EXPECT_TRUE(rows.channels.empty()) << header;
        ASSERT_EQ(rows.refusals.size(), 1u) << header;
        EXPECT_EQ(rows.refusals[0].problem, RowProblem::kMissingColumn) << header;
        EXPECT_EQ(rows.refusals[0].line, 1) << header;
    }
    // Empty text reads no channel, and a text holding only a comment line is not refused for
    // lacking the required columns.
    EXPECT_TRUE(Read("").channels.empty());
    EXPECT_TRUE(Read("# nothing but a comment\r\n").refusals.empty());
}

TEST_F(ChannelImportTest, PastedRowsGoToConsecutiveChannelsFromTheFirstOn) {
    const std::string text = kHeader + Row("1", "462.5625") + Row("2", "bad") + Row("3", "462.6");
    // With a first number the Location column is ignored and the three rows take 198, 199 and 200.
    // The refused middle row still uses up 199, so the good rows land on 198 and 200.
    const ChannelRows rows = Read(text, 198);
    EXPECT_EQ(Numbers(rows.channels), (std::vector<int>{198, 200}));
    EXPECT_EQ(RefusedRows(rows), (std::vector<Refused>{{3, RowProblem::kFrequency}}));

    // Starting at 199, the third row would go to 201, past the last channel 200. It is refused as
    // a location problem that quotes the number it would have received.
    const ChannelRows beyond = Read(text, 199);
    EXPECT_EQ(Numbers(beyond.channels), (std::vector<int>{199}));
    ASSERT_EQ(beyond.refusals.size(), 2u);
    EXPECT_EQ(RowRefusalText(beyond.refusals[1], fixture.app.texts),
              "line 4: location \"201\" is not a channel from 1 to 200");

    // Tab-separated rows from a spreadsheet, without the header line.
    std::string sheet;
    // Commas become tabs and there is no header line. The tab delimiter is guessed from the text,
    // and the rows' own locations 9 and 1 give way to 20 and 21.
    for (const std::string& row : {Row("9", "462.5625", "A"), Row("1", "462.6", "B")}) {
        std::string tabs = row;
        std::ranges::replace(tabs, ',', '\t');
        sheet += tabs;
    }
    EXPECT_EQ(Numbers(Read(sheet, 20).channels), (std::vector<int>{20, 21}));
}

TEST_F(ChannelImportTest, StoringReplacesAndAddsChannelsInOneStep) {
    // Channel 1 is added before channel 3, so channel 3 sits at index 1 when the rows are stored.
    // Its busy lock is set to a value that no column of the layout carries.
    ChannelRecord kept = UsedChannel(3);
    kept.BusyLock = 2;
    AddChannel(codeplug.channels, UsedChannel(1));
    AddChannel(codeplug.channels, kept);
    const ChannelRows rows = Read(kHeader + Row("3", "462.6", "NEW") + Row("5", "462.7"));
    // Only channel 3 counts as replaced, because channel 5 does not exist yet and will be added.
    EXPECT_EQ(ChannelsReplaced(codeplug.channels, rows.channels), (std::vector<int>{3}));

    // A replaced channel stays at its index and a new one is appended after the existing entries,
    // giving the order 1, 3, 5.
    StoreChannels(codeplug, rows.channels);
    const ChannelTable& table = codeplug.channels;
    ASSERT_EQ(table.ChannelCount, 3);
    EXPECT_EQ(table.entries[1].Number, 3);
    EXPECT_EQ(table.entries[1].Name.Raw(), "NEW    ");
    EXPECT_EQ(table.entries[1].BusyLock, 2); // not in the row: kept
    EXPECT_EQ(table.entries[2].Number, 5);
    EXPECT_EQ(table.entries[2].RxFrequency.Raw(), "046270000");
}

TEST_F(ChannelImportTest, TheDemoRadiosChannelsGoOutAndComeBackTheSame) {
    // Loads the simulated radio's memory into the codeplug, then sets the same band code that is
    // passed to the writer below.
    GetCommData(sim::DemoMemory(), codeplug);
    fixture.app.BandCode = 49;
    const std::vector<int> numbers = ChannelsForRows(codeplug.channels);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6})); // the VFO is not among them
    // Writes the header and one CRLF-ended row per listed channel. A channel with a positive
    // duplex shows "+" and its offset of 5.000000 MHz, followed by its tone text.
    const std::string text = ChannelRowsText(codeplug.channels, numbers, 49, ',');
    EXPECT_TRUE(text.starts_with(kHeader));
    EXPECT_NE(text.find("\r\n4,RPT IN,462.550000,+,5.000000,Tone,100.0,"), std::string::npos)
        << text;

    // Into the same data: nothing changes. Into empty data: every field the row carries.
    const ChannelRows rows = Read(text);
    EXPECT_TRUE(rows.refusals.empty());
    // Storing the rows into a copy of the same codeplug must leave every channel equal, so reading
    // and writing together may lose nothing the rows carry.
    Codeplug again = codeplug;
    StoreChannels(again, rows.channels);
    EXPECT_EQ(again.channels, codeplug.channels);

    const ChannelTable empty;
    // Against an empty table there is no existing channel to take unlisted fields from, so only
    // the row's own columns fill each record. The comma is passed directly here instead of being
    // guessed.
    const ChannelRows fresh = ReadChannelRows(text, ',', empty, fixture.app);
    ASSERT_EQ(fresh.channels.size(), numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Entry i is paired with the i-th row read, which relies on the demo channels 1 to 6
        // sitting in entries 0 to 5 in that order.
        const ChannelRecord& original = codeplug.channels.entries[i];
        const ChannelRecord& read = fresh.channels[i];
        EXPECT_EQ(ChannelToCsvRow(read, 49), ChannelToCsvRow(original, 49)) << numbers[i];
        EXPECT_EQ(read.RxFrequency, original.RxFrequency) << numbers[i];
        EXPECT_EQ(read.OffsetFrequency, original.OffsetFrequency) << numbers[i];
        EXPECT_EQ(read.Name, original.Name) << numbers[i];
    }
}

TEST_F(ChannelImportTest, CopiedChannelsAreTheRegularOnesInUse) {
    ChannelTable& table = codeplug.channels;
    // The PA and VFO channels are in use but are not regular channels. The list must skip them,
    // along with channel 4 marked unused and channel 5 whose receive frequency is all F digits.
    for (int number : {12, 3, ChannelTable::kPaChannel, ChannelTable::kVfoChannel})
        AddChannel(table, UsedChannel(number));
    ChannelRecord unused = UsedChannel(4);
    unused.Valid = 0;
    AddChannel(table, unused);
    AddChannel(table, UsedChannel(5, "FFFFFFFFF"));
    // The numbers come sorted, 3 before 12, even though 12 was added first.
    EXPECT_EQ(ChannelsForRows(table), (std::vector<int>{3, 12}));
    // A requested list is filtered down to regular channels in use. Channel 4 is unused and
    // channel 7 does not exist, which leaves only 12.
    EXPECT_EQ(ChannelsForRows(table, std::vector<int>{12, 4, 7}), (std::vector<int>{12}));
    // The tab goes into the header as well as the rows. Channel 3 has an empty name, so two tabs
    // follow its number.
    const std::string tabs = ChannelRowsText(table, {3}, 49, '\t');
    EXPECT_TRUE(tabs.starts_with("Location\tName\tFrequency\t")) << tabs;
    EXPECT_NE(tabs.find("\r\n3\t\t462.562500\t"), std::string::npos) << tabs;
}

TEST_F(ChannelImportTest, TheQuestionNamesWhereRowsGoWhatTheyOverwriteAndWhatIsRefused) {
    // Runs of consecutive numbers collapse into a range, even a run of two such as 8-9. Ranges and
    // single numbers are joined by a comma and a blank.
    EXPECT_EQ(ChannelNumbersText({1, 2, 3, 5, 8, 9, 12}), "1-3, 5, 8-9, 12");
    EXPECT_EQ(ChannelNumbersText({}), "");

    AddChannel(codeplug.channels, UsedChannel(2));
    ChannelRecord unused = UsedChannel(3);
    unused.Valid = 0; // not in use: overwritten without a word
    AddChannel(codeplug.channels, unused);
    // Rows for channels 4, 5 and 6 carry 1, 2 and 3 MHz, all outside the band. This gives three
    // refusals after the two good rows.
    const std::string text = kHeader + Row("3", "462.6") + Row("2", "462.7") + Row("4", "1") +
                             Row("5", "2") + Row("6", "3");
    const ChannelRows rows = Read(text);
    const std::vector<int> replaced = ChannelsReplaced(codeplug.channels, rows.channels);
    // Only channel 2 is reported: channel 3 exists but is marked unused.
    EXPECT_EQ(replaced, (std::vector<int>{2}));
    // The good rows go to channels 3 and 2, named in ascending order as 2-3. The last argument
    // limits the listed refusals to two, and the third is only counted in the "more rows" line.
    EXPECT_EQ(StoreQuestionText(rows, replaced, fixture.app.texts, LanguageKey(6109), 2),
              "2 rows can be stored in channels 2-3.\n"
              "These channels are in use and will be overwritten: 2\n"
              "\n3 rows are refused and will not be stored:\n"
              "line 4: frequency 1.000000 MHz lies outside the band (400 to 489.995 MHz)\n"
              "line 5: frequency 2.000000 MHz lies outside the band (400 to 489.995 MHz)\n"
              "... and 1 more rows.\n"
              "\nImport these channels?");

    // When every row is refused, the message lists the refusals and states that nothing was
    // changed.
    const ChannelRows none = Read(kHeader + Row("201", "462.6"));
    EXPECT_EQ(NothingStoredText(none, fixture.app.texts),
              "line 2: location \"201\" is not a channel from 1 to 200\n\n"
              "No row can be stored. Nothing has been changed.");
}

} // namespace
} // namespace krv::test
