// One channel to a CSV row and back: the row each kind of channel writes, the channel a row
// gives, and every reason a row is refused.

#include "editing/channel_csv.h"
#include "editing_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>

namespace krv::test {
namespace {

using Column = CsvColumn;

// The row's fields, every column present.
CsvFields AllOf(const CsvRow& row) {
    // Copies each column of the row into the fields, so every field is present even when its text
    // is empty; a reset field instead stands for a column the file does not have.
    CsvFields fields;
    for (std::size_t i = 0; i < row.size(); ++i)
        fields[i] = row[i];
    return fields;
}

// A simplex channel on 462.5625 MHz with nothing else set, as a row.
CsvFields SimplexRow() {
    // Location, frequency, zero offset and FM are set; every other column is present and empty.
    CsvRow row;
    row[std::size_t(Column::kLocation)] = "1";
    row[std::size_t(Column::kFrequency)] = "462.562500";
    row[std::size_t(Column::kOffset)] = "0.000000";
    row[std::size_t(Column::kMode)] = "FM";
    return AllOf(row);
}

// Takes the fields by value, so each case changes a copy and the base row stays the same for the
// next case.
CsvFields With(CsvFields fields, const std::map<Column, std::string>& values) {
    for (const auto& [column, value] : values)
        fields[std::size_t(column)] = value;
    return fields;
}

// The fields a row carries; every other field keeps the base's value.
void ExpectSameCarriedFields(const ChannelRecord& a, const ChannelRecord& b,
                             const std::string& what) {
    // The what argument names the case in every failure message, so a failing table entry is easy
    // to find.
    EXPECT_EQ(a.Number, b.Number) << what;
    EXPECT_EQ(a.RxFrequency, b.RxFrequency) << what;
    EXPECT_EQ(a.OffsetFrequency, b.OffsetFrequency) << what;
    EXPECT_EQ(a.OffsetDirection, b.OffsetDirection) << what;
    EXPECT_EQ(a.TxInhibit, b.TxInhibit) << what;
    EXPECT_EQ(a.Name, b.Name) << what;
    EXPECT_EQ(a.RxTone, b.RxTone) << what;
    EXPECT_EQ(a.TxTone, b.TxTone) << what;
    EXPECT_EQ(a.RxDcsInverted, b.RxDcsInverted) << what;
    EXPECT_EQ(a.TxDcsInverted, b.TxDcsInverted) << what;
    EXPECT_EQ(a.Bandwidth, b.Bandwidth) << what;
    EXPECT_EQ(a.StepIndex, b.StepIndex) << what;
    EXPECT_EQ(a.ScanSkip, b.ScanSkip) << what;
    EXPECT_EQ(a.Power, b.Power) << what;
}

class ChannelCsvTest : public ::testing::Test {
protected:
    // The base is the editor's new channel for that number, so any column the row lacks takes that
    // channel's default rather than zero.
    std::variant<ChannelRecord, RowRefusal> Read(const CsvFields& fields, int number = 1) {
        return ChannelFromCsvFields(fields, number, NewImportedChannel(number), fixture.app);
    }

    ChannelRecord Stored(const CsvFields& fields, int number = 1) {
        auto result = Read(fields, number);
        // A refusal is reported as a non-fatal failure with its text, and a default record is
        // returned so the remaining checks still run.
        if (auto* refusal = std::get_if<RowRefusal>(&result))
            ADD_FAILURE() << "refused: " << RowRefusalText(*refusal, fixture.app.texts);
        return std::get_if<ChannelRecord>(&result) ? std::get<ChannelRecord>(result)
                                                   : ChannelRecord{};
    }

    EditingFixture fixture;
};

// A channel in use, built up field by field.
struct ChannelSpec {
    int number = 1;
    // Nine digits of receive frequency; this default writes as 462.562500 MHz in the simplex case.
    const char* rx = "046256250";
    // 0 writes an empty Duplex column, 1 writes - and 2 writes +, as the offset cases show.
    int direction = 0;
    const char* offset = "000000000";
    // FFFF in both tone fields writes an empty Tone column, as in the simplex case.
    const char* txTone = "FFFF";
    const char* rxTone = "FFFF";
    int txInverted = 0;
    int rxInverted = 0;
    int bandwidth = 0;
    int skip = 0;
    int power = 0;
    int txInhibit = 0;
    const char* name = "";

    ChannelRecord Record() const {
        // Starts from a used channel and then overwrites every spec field, casting to the record's
        // 16-bit fields.
        ChannelRecord channel = UsedChannel(number, rx);
        channel.OffsetDirection = static_cast<std::int16_t>(direction);
        channel.OffsetFrequency.Assign(offset);
        channel.TxTone.Assign(txTone);
        channel.RxTone.Assign(rxTone);
        channel.TxDcsInverted = static_cast<std::int16_t>(txInverted);
        channel.RxDcsInverted = static_cast<std::int16_t>(rxInverted);
        channel.Bandwidth = static_cast<std::int16_t>(bandwidth);
        channel.ScanSkip = static_cast<std::int16_t>(skip);
        channel.Power = static_cast<std::int16_t>(power);
        channel.TxInhibit = static_cast<std::int16_t>(txInhibit);
        channel.Name.Assign(name);
        return channel;
    }
};

// Each spec is written to a row, the row text is compared, and the row is read back; the result
// must match the spec in every carried field.
TEST_F(ChannelCsvTest, EachKindOfChannelWritesItsRowAndReadsBackTheSame) {
    // The row columns from Location to Power, D-STAR columns and Comment left out.
    const struct {
        const char* what;
        ChannelSpec channel;
        const char* row;
    } cases[] = {
        {"simplex",
         {.name = "SITE A"},
         "1|SITE A|462.562500||0.000000||88.5|88.5|023|NN|023|Tone->Tone|FM|12.50||5.0W"},
        {"plus offset",
         {.rx = "046255000", .direction = 2, .offset = "000500000"},
         "1||462.550000|+|5.000000||88.5|88.5|023|NN|023|Tone->Tone|FM|12.50||5.0W"},
        {"minus offset",
         {.rx = "046755000", .direction = 1, .offset = "000500000"},
         "1||467.550000|-|5.000000||88.5|88.5|023|NN|023|Tone->Tone|FM|12.50||5.0W"},
        {"repeater channel",
         {.number = 9, .rx = "046260000", .direction = 2, .offset = "000500000", .power = 2},
         "9||462.600000|+|5.000000||88.5|88.5|023|NN|023|Tone->Tone|FM|12.50||1.0W"},
        {"CTCSS encode only",
         {.txTone = "0107"},
         "1||462.562500||0.000000|Tone|88.5|88.5|023|NN|023|Tone->Tone|FM|12.50||5.0W"},
        {"CTCSS both ways",
         {.txTone = "010B", .rxTone = "010B"},
         "1||462.562500||0.000000|TSQL|100.0|100.0|023|NN|023|Tone->Tone|FM|12.50||5.0W"},
        {"CTCSS cross",
         {.txTone = "0107", .rxTone = "0108"},
         "1||462.562500||0.000000|Cross|88.5|91.5|023|NN|023|Tone->Tone|FM|12.50||5.0W"},
        {"CTCSS receive only",
         {.rxTone = "0125"},
         "1||462.562500||0.000000|Cross|88.5|250.3|023|NN|023|->Tone|FM|12.50||5.0W"},
        {"DCS normal",
         {.txTone = "0200", .rxTone = "0200"},
         "1||462.562500||0.000000|DTCS|88.5|88.5|023|NN|023|Tone->Tone|FM|12.50||5.0W"},
        {"DCS transmit inverted",
         {.txTone = "0205", .rxTone = "0205", .txInverted = 1},
         "1||462.562500||0.000000|DTCS|88.5|88.5|043|RN|043|Tone->Tone|FM|12.50||5.0W"},
        {"DCS two codes",
         {.txTone = "0267", .rxTone = "0201", .rxInverted = 1},
         "1||462.562500||0.000000|Cross|88.5|88.5|526|NR|025|DTCS->DTCS|FM|12.50||5.0W"},
        {"DCS to CTCSS",
         {.txTone = "0201", .rxTone = "0107"},
         "1||462.562500||0.000000|Cross|88.5|88.5|025|NN|023|DTCS->Tone|FM|12.50||5.0W"},
        {"CTCSS to DCS",
         {.txTone = "0107", .rxTone = "0203"},
         "1||462.562500||0.000000|Cross|88.5|88.5|023|NN|031|Tone->DTCS|FM|12.50||5.0W"},
        {"DCS transmit only",
         {.txTone = "0203"},
         "1||462.562500||0.000000|Cross|88.5|88.5|031|NN|023|DTCS->|FM|12.50||5.0W"},
        {"DCS receive only",
         {.rxTone = "0203", .rxInverted = 1},
         "1||462.562500||0.000000|Cross|88.5|88.5|023|NR|031|->DTCS|FM|12.50||5.0W"},
        {"12.5 kHz",
         {.bandwidth = 2},
         "1||462.562500||0.000000||88.5|88.5|023|NN|023|Tone->Tone|NFM|12.50||5.0W"},
        {"scan skip",
         {.skip = 1},
         "1||462.562500||0.000000||88.5|88.5|023|NN|023|Tone->Tone|FM|12.50|S|5.0W"},
        {"middle power",
         {.power = 1},
         "1||462.562500||0.000000||88.5|88.5|023|NN|023|Tone->Tone|FM|12.50||2.0W"},
        {"low power",
         {.power = 2},
         "1||462.562500||0.000000||88.5|88.5|023|NN|023|Tone->Tone|FM|12.50||1.0W"},
        {"transmit inhibit",
         {.txInhibit = 1},
         "1||462.562500|off|0.000000||88.5|88.5|023|NN|023|Tone->Tone|FM|12.50||5.0W"},
        {"8.33 kHz point",
         {.rx = "046250833"},
         "1||462.508330||0.000000||88.5|88.5|023|NN|023|Tone->Tone|FM|12.50||5.0W"},
    };
    // For plus offset, receive 046255000 with direction 2 and offset 000500000 writes 462.550000,
    // + and 5.000000.
    for (const auto& c : cases) {
        const ChannelRecord channel = c.channel.Record();
        const CsvRow row = ChannelToCsvRow(channel, fixture.app.BandCode);
        std::string joined;
        // Joins Location through Power with |, with no separator before the first column.
        for (std::size_t i = 0; i <= std::size_t(Column::kPower); ++i)
            joined += (i ? "|" : "") + row[i];
        EXPECT_EQ(joined, c.row) << c.what;
        // Every column from Comment on must be empty for these channels.
        for (std::size_t i = std::size_t(Column::kComment); i < row.size(); ++i)
            EXPECT_EQ(row[i], "") << c.what << ", column " << kCsvHeader[i];
        // Passing the channel's own number matters for channel 9, which is read under the repeater
        // rules that refuse other transmit frequencies.
        ExpectSameCarriedFields(Stored(AllOf(row), channel.Number), channel, c.what);
    }
}

TEST_F(ChannelCsvTest, ToneCodesTheListsCannotNameStillWriteWhatTheyMean) {
    // "03" holds an inverted code; a non-standard tone is written as its value, which the
    // radio's lists do not hold, so reading the row back refuses it.
    const ChannelRecord inverted = ChannelSpec{.txTone = "0300", .rxTone = "0300"}.Record();
    const CsvRow row = ChannelToCsvRow(inverted, fixture.app.BandCode);
    EXPECT_EQ(row[std::size_t(Column::kTone)], "DTCS");
    EXPECT_EQ(row[std::size_t(Column::kDtcsPolarity)], "RR");
    const ChannelRecord back = Stored(AllOf(row));
    // Reading back stores the code in the 02 form and sets both inverted flags instead.
    EXPECT_EQ(back.TxTone.Raw(), "0200");
    EXPECT_EQ(back.TxDcsInverted, 1);
    EXPECT_EQ(back.RxDcsInverted, 1);

    const ChannelRecord odd = ChannelSpec{.txTone = "83ED"}.Record();
    const CsvRow oddRow = ChannelToCsvRow(odd, fixture.app.BandCode);
    EXPECT_EQ(oddRow[std::size_t(Column::kRToneFreq)], "100.5");
    // Read rather than Stored, because a refusal is the expected result and Stored would report it
    // as a failure.
    const auto refused = Read(AllOf(oddRow));
    ASSERT_TRUE(std::holds_alternative<RowRefusal>(refused));
    EXPECT_EQ(std::get<RowRefusal>(refused).problem, RowProblem::kTone);
}

TEST_F(ChannelCsvTest, RowsWrittenByOtherProgramsGiveTheirChannel) {
    const CsvFields simplex = SimplexRow();
    const struct {
        const char* what;
        CsvFields row;
        int direction;
        const char* offset;
    } offsets[] = {
        {"split above",
         With(simplex, {{Column::kFrequency, "462.55"},
                        {Column::kDuplex, "split"},
                        {Column::kOffset, "467.55"}}),
         2, "000500000"},
        {"split below",
         With(simplex, {{Column::kFrequency, "467.55"},
                        {Column::kDuplex, "split"},
                        {Column::kOffset, "462.550000"}}),
         1, "000500000"},
        {"split on itself",
         With(simplex, {{Column::kDuplex, "split"}, {Column::kOffset, "462.5625"}}), 0,
         "000000000"},
        {"plus, whole MHz", With(simplex, {{Column::kDuplex, "+"}, {Column::kOffset, "5"}}), 2,
         "000500000"},
    };
    // Split puts the transmit frequency in Offset: 462.55 receive with 467.55 transmit gives
    // direction 2 and a 5 MHz offset, 467.55 with 462.55 gives direction 1, and equal frequencies
    // give simplex with zero offset.
    for (const auto& c : offsets) {
        const ChannelRecord channel = Stored(c.row);
        EXPECT_EQ(channel.OffsetDirection, c.direction) << c.what;
        // 000500000 is the nine-digit form of a 5 MHz offset, reached here both from a split and
        // from + with a whole 5.
        EXPECT_EQ(channel.OffsetFrequency.Raw(), c.offset) << c.what;
    }

    const struct {
        const char* what;
        std::map<Column, std::string> values;
        // A member pointer lets one table check different 16-bit fields of the record.
        std::int16_t ChannelRecord::*field;
        int expected;
    } values[] = {
        {"4 W is High", {{Column::kPower, "4W"}}, &ChannelRecord::Power, 0},
        {"watts without W", {{Column::kPower, "5"}}, &ChannelRecord::Power, 0},
        {"1.5 W is Middle", {{Column::kPower, "1.5W"}}, &ChannelRecord::Power, 1},
        {"0.5 W is Low", {{Column::kPower, "0.5W"}}, &ChannelRecord::Power, 2},
        {"step 6.25 kHz", {{Column::kTStep, "6.25"}}, &ChannelRecord::StepIndex, 1},
        {"step 5 kHz", {{Column::kTStep, "5"}}, &ChannelRecord::StepIndex, 0},
        {"mode in small letters", {{Column::kMode, "nfm"}}, &ChannelRecord::Bandwidth, 2},
        {"skip in small letters", {{Column::kSkip, "s"}}, &ChannelRecord::ScanSkip, 1},
    };
    for (const auto& c : values)
        EXPECT_EQ(Stored(With(simplex, c.values)).*c.field, c.expected) << c.what;

    const ChannelRecord tsql =
        Stored(With(simplex, {{Column::kTone, "TSQL"}, {Column::kCToneFreq, "100"}}));
    // TSQL takes its one tone from CToneFreq for both directions; 100 gives 010B, the code the
    // both-ways case writes as 100.0.
    EXPECT_EQ(tsql.TxTone.Raw(), "010B");
    EXPECT_EQ(tsql.RxTone.Raw(), "010B");
    // Names are stored in capitals and padded with blanks to seven characters, the longest a row
    // may give.
    EXPECT_EQ(Stored(With(simplex, {{Column::kName, "ab 1  "}})).Name.Raw(), "AB 1   ");
}

TEST_F(ChannelCsvTest, FieldsARowDoesNotCarryKeepTheChannelsValues) {
    ChannelRecord base =
        ChannelSpec{.txTone = "0107", .rxTone = "0107", .bandwidth = 1, .power = 1, .name = "OLD"}
            .Record();
    // These fields are set away from their defaults so the whole-record comparison proves the row
    // leaves them alone.
    base.BusyLock = 2;
    base.PttIdCode.Assign("12345");
    base.SquelchMode = 3;
    base.Compander = 1;

    // Mode FM keeps 20 kHz, which is wide too; a row without a Tone or Name column keeps them.
    CsvFields row = With(SimplexRow(), {{Column::kFrequency, "462.6"}, {Column::kPower, ""}});
    // Resetting marks the column as absent, which is not the same as an empty string.
    row[std::size_t(Column::kTone)].reset();
    row[std::size_t(Column::kName)].reset();
    // The base is passed directly instead of a new channel, so every kept value comes from it.
    const auto result = ChannelFromCsvFields(row, 1, base, fixture.app);
    ASSERT_TRUE(std::holds_alternative<ChannelRecord>(result));
    ChannelRecord expected = base;
    expected.RxFrequency.Assign("046260000");
    // Only the receive frequency may differ from the base; the empty Power column keeps power 1
    // and FM keeps bandwidth 1.
    EXPECT_EQ(std::get<ChannelRecord>(result), expected);
}

TEST_F(ChannelCsvTest, TheSquelchModeFollowsTheToneThatGovernsIt) {
    // A receive tone where there was none selects CTCSS/DCS squelch as the editor does; taking
    // it away returns to carrier; keeping a tone keeps the mode chosen.
    const CsvFields tsql =
        With(SimplexRow(), {{Column::kTone, "TSQL"}, {Column::kCToneFreq, "88.5"}});
    // With TSQL the row gives a receive tone of 88.5, which sets mode 1; the simplex row has no
    // receive tone, which gives 0.
    EXPECT_EQ(Stored(tsql).SquelchMode, 1);
    EXPECT_EQ(Stored(SimplexRow()).SquelchMode, 0);

    ChannelRecord toned = ChannelSpec{.rxTone = "0107"}.Record();
    toned.SquelchMode = 4;
    // Mode 4 on a base that already has a receive tone survives a row that keeps a tone, while a
    // row without one resets it to 0.
    auto kept = ChannelFromCsvFields(tsql, 1, toned, fixture.app);
    EXPECT_EQ(std::get<ChannelRecord>(kept).SquelchMode, 4);
    auto cleared = ChannelFromCsvFields(SimplexRow(), 1, toned, fixture.app);
    EXPECT_EQ(std::get<ChannelRecord>(cleared).SquelchMode, 0);
}

TEST_F(ChannelCsvTest, NewChannelsStartFromTheEditorsDefaults) {
    // Channel 8 starts at low power (2) and channel 9 at high (0), so the defaults depend on the
    // channel number.
    const ChannelRecord low = NewImportedChannel(8);
    EXPECT_EQ(low.Valid, 1);
    EXPECT_EQ(low.Power, 2);
    EXPECT_EQ(low.StepIndex, 4);
    EXPECT_EQ(low.Bandwidth, 2);
    EXPECT_EQ(low.RxTone.Raw(), "FFFF");
    EXPECT_EQ(NewImportedChannel(9).Power, 0);
}

// Each case changes the simplex row and must be refused with exactly the reason text shown.
TEST_F(ChannelCsvTest, RefusesEveryRowItCannotStoreAndSaysWhy) {
    const CsvFields simplex = SimplexRow();
    const struct {
        const char* what;
        int number;
        std::map<Column, std::string> values;
        const char* reason;
    } cases[] = {
        {"no frequency", 1, {{Column::kFrequency, ""}}, "the row has no frequency"},
        {"bad frequency",
         1,
         {{Column::kFrequency, "462,55"}},
         "frequency \"462,55\" is not a number of MHz"},
        {"out of band",
         1,
         {{Column::kFrequency, "500"}},
         "frequency 500.000000 MHz lies outside the band (400 to 489.995 MHz)"},
        {"off the step grid",
         1,
         {{Column::kFrequency, "462.5612"}},
         "frequency 462.561200 MHz is not on the band's channel step grid"},
        {"bad duplex",
         1,
         {{Column::kDuplex, "x"}},
         "duplex \"x\" is not one of: empty, +, -, split, off"},
        {"bad offset",
         1,
         {{Column::kDuplex, "+"}, {Column::kOffset, "five"}},
         "offset \"five\" is not a number of MHz"},
        {"transmit out of band",
         1,
         {{Column::kDuplex, "+"}, {Column::kOffset, "30"}},
         "transmit frequency 492.562500 MHz lies outside the band (400 to 489.995 MHz)"},
        {"transmit off the grid",
         1,
         {{Column::kDuplex, "split"}, {Column::kOffset, "462.5512"}},
         "transmit frequency 462.551200 MHz is not on the band's channel step grid"},
        {"repeater channel off its list",
         9,
         {},
         "channel 9 transmits only on a repeater frequency (462.550 to 467.725 MHz), not on "
         "462.562500 MHz"},
        {"unknown tone mode",
         1,
         {{Column::kTone, "DCS"}},
         "tone mode \"DCS\" is not one of: empty, Tone, TSQL, DTCS, Cross"},
        {"unknown cross mode",
         1,
         {{Column::kTone, "Cross"}, {Column::kCrossMode, "Tone->X"}},
         "cross mode \"Tone->X\" is not one of the eight cross modes"},
        {"unknown tone",
         1,
         {{Column::kTone, "Tone"}, {Column::kRToneFreq, "100.5"}},
         "tone \"100.5\" is not in the radio's CTCSS list"},
        {"unknown DCS code",
         1,
         {{Column::kTone, "DTCS"}, {Column::kDtcsCode, "999"}},
         "DCS code \"999\" is not in the radio's DCS list"},
        {"bad polarity",
         1,
         {{Column::kTone, "DTCS"}, {Column::kDtcsPolarity, "NX"}},
         "DCS polarity \"NX\" is not NN, NR, RN or RR"},
        {"bad mode", 1, {{Column::kMode, "AM"}}, "mode \"AM\" is not FM or NFM"},
        {"bad step",
         1,
         {{Column::kTStep, "7.5"}},
         "step \"7.5\" kHz is not one of this band's steps"},
        {"bad skip", 1, {{Column::kSkip, "P"}}, "skip \"P\" is neither empty nor S"},
        {"bad power", 1, {{Column::kPower, "High"}}, "power \"High\" is not a number of watts"},
        {"long name",
         1,
         {{Column::kName, "REPEATER"}},
         "name \"REPEATER\" is longer than 7 characters"},
        {"name characters",
         1,
         {{Column::kName, "A-B"}},
         "name \"A-B\" holds characters other than letters, digits and blanks"},
    };
    for (const auto& c : cases) {
        // In transmit out of band, 462.5625 plus 30 MHz gives 492.5625, above 489.995; channel 9
        // is refused even with the unchanged simplex row.
        auto result = Read(With(simplex, c.values), c.number);
        ASSERT_TRUE(std::holds_alternative<RowRefusal>(result)) << c.what;
        RowRefusal refusal = std::get<RowRefusal>(result);
        // The row reader takes no line number, so the test sets one to check the prefix that
        // RowRefusalText adds.
        refusal.line = 7;
        EXPECT_EQ(RowRefusalText(refusal, fixture.app.texts), std::string("line 7: ") + c.reason)
            << c.what;
    }
}

} // namespace
} // namespace krv::test
