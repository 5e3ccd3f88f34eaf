// Storing an edited channel into the channel table from the editor's field values: what each of
// the two operations writes, frequency normalisation and its warnings, and what OK does with
// the channel as a whole.

#include "editing/channel_storing.h"
#include "editing_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace krv::test {
namespace {

// A simplex channel on 462.55 MHz as the editor shows it, without tones.
ChannelEditFields SimplexFields() {
    // Both tone kinds 0 store the off code, the PTT ID code already has five digits, and
    // signalling "None" stores type 0.
    ChannelEditFields fields;
    fields.rxText = "462.55000";
    fields.txText = "462.55000";
    fields.stepIndex = 4;
    fields.rxKind = 0;
    fields.txKind = 0;
    fields.pttIdCode = "00000";
    fields.signallingText = "None";
    return fields;
}

class ChannelStoringTest : public ::testing::Test {
protected:
    // Bundles the app with the fixture's message sink, so warnings and errors shown while storing
    // land in fixture.messages.shown.
    ChannelStoreContext Context() { return {fixture.app, fixture.messages}; }

    // Adds channel `number` to an empty table from the fields and returns what was stored.
    ChannelRecord Added(int number, const ChannelEditFields& fields) {
        // Starts from an empty table on every call, so the added channel is always entry 0 and
        // earlier cases leave no trace.
        table = ChannelTable{};
        EXPECT_TRUE(AddNewUFreData(table, number, fields, Context()));
        return table.entries[0];
    }

    EditingFixture fixture;
    ChannelTable table;
};

TEST_F(ChannelStoringTest, DirectionAndOffsetFollowTheTwoFrequencies) {
    const struct {
        const char* what;
        const char* rx;
        const char* tx;
        int direction;
        const char* offset;
    } cases[] = {
        {"equal", "462.55000", "462.55000", 0, "000000000"},
        {"tx above", "462.55000", "467.55000", 2, "000500000"},
        {"tx below", "467.55000", "462.55000", 1, "000500000"},
        {"tx above band", "462.55000", "500", 2, "002744500"},
    };
    // Direction 0 means equal frequencies, 1 transmit below and 2 transmit above. The offset is
    // the distance in tens of hertz: 467.55 - 462.55 = 5 MHz gives 000500000. A transmit frequency
    // of 500 is first limited to the band top 489.995, so the offset is 27.445 MHz, or 002744500.
    for (const auto& c : cases) {
        ChannelEditFields fields = SimplexFields();
        fields.rxText = c.rx;
        fields.txText = c.tx;
        const ChannelRecord stored = Added(20, fields);
        EXPECT_EQ(stored.OffsetDirection, c.direction) << c.what;
        EXPECT_EQ(stored.OffsetFrequency.Raw(), c.offset) << c.what;
    }
}

// The transmit box's own text counts only outside channels 8 to 14.
TEST_F(ChannelStoringTest, RepeaterChannelsTakeTheRepeaterFrequency) {
    const struct {
        const char* what;
        int number;
        const char* repeater;
        int direction;
        const char* offset;
    } cases[] = {
        {"12, nothing chosen: first entry", 12, "", 1, "000005000"},
        {"8, chosen", 8, "467.650", 2, "000505000"},
        {"14, stored value kept", 14, "462.60625", 2, "000000625"},
        {"15, transmit box", 15, "467.650", 1, "000001000"},
    };
    // The receive frequency is 462.60 in every case. Channel 12 with no choice takes the list's
    // first entry, 462.550, 0.05 MHz below. Channel 8 takes 467.650, 5.05 MHz above. Channel 14
    // keeps 462.60625, 0.00625 MHz above. Channel 15 ignores the repeater text and uses the
    // transmit box's 462.59, 0.01 MHz below.
    for (const auto& c : cases) {
        ChannelEditFields fields = SimplexFields();
        fields.rxText = "462.60000";
        fields.txText = "462.59000";
        fields.repeaterText = c.repeater;
        const ChannelRecord stored = Added(c.number, fields);
        EXPECT_EQ(stored.RxFrequency.Raw(), "046260000") << c.what;
        EXPECT_EQ(stored.OffsetDirection, c.direction) << c.what;
        EXPECT_EQ(stored.OffsetFrequency.Raw(), c.offset) << c.what;
    }
}

TEST_F(ChannelStoringTest, FrequenciesOutsideTheBandBecomeItsLimitsAfterAWarning) {
    // The warning names the value the channel now holds.
    const struct {
        const char* rx;
        const char* stored;
        std::size_t warnings;
        const char* named;
    } cases[] = {
        {"390", "040000000", 1, "400.00000"},
        {"495.5", "048999500", 1, "489.99500"},
        {"4.6.2", "040000000", 1, "400.00000"},
        {"462.5612", "046256000", 0, ""}, // inside: snapped to the grid
    };
    // Messages are cleared per case so each count is its own. Both 390 and text that is not a
    // number end at the band bottom, 400, and 495.5 ends at the top, 489.995, each with one
    // warning. The value 462.5612 is inside the band and becomes 462.56 silently.
    for (const auto& c : cases) {
        fixture.messages.shown.clear();
        ChannelEditFields fields = SimplexFields();
        fields.rxText = c.rx;
        const ChannelRecord stored = Added(20, fields);
        EXPECT_EQ(stored.RxFrequency.Raw(), c.stored) << c.rx;
        // The warning is the localized text followed by the value actually stored, written with
        // five decimals.
        const std::string warning =
            fixture.Text(2001) + "\nThe value stored is " + c.named + " MHz.";
        EXPECT_EQ(fixture.messages.shown, std::vector<std::string>(c.warnings, warning)) << c.rx;
    }
}

TEST_F(ChannelStoringTest, NameBoxesJoinWithABlankForEachEmptyBox) {
    ChannelEditFields fields = SimplexFields();
    fields.nameBoxes = {"A", "B", "", "", "", "", ""};
    // Each box gives one character and an empty box gives a blank in its place, so both names have
    // seven characters.
    EXPECT_EQ(Added(20, fields).Name.Raw(), "AB     ");
    fields.nameBoxes = {"A", "", "C", "", "", "", "7"};
    EXPECT_EQ(Added(20, fields).Name.Raw(), "A C   7");
}

TEST_F(ChannelStoringTest, TonesComeFromTheListOfTheirKind) {
    const struct {
        int kind;
        const char* code;
    } cases[] = {{0, "FFFF"}, {1, "0107"}, {2, "0201"}, {-1, "FFFF"}};
    // Kind 0 stores the off code, 1 the code of the CTCSS text and 2 that of the DCS text. Kind -1
    // on a new channel also stores the off code, since there is no old tone to keep.
    for (const auto& c : cases) {
        ChannelEditFields fields = SimplexFields();
        fields.rxKind = fields.txKind = c.kind;
        fields.rxCtcssText = fields.txCtcssText = "88.5";
        fields.rxDcsText = fields.txDcsText = "2--025N";
        const ChannelRecord stored = Added(20, fields);
        EXPECT_EQ(stored.RxTone.Raw(), c.code) << c.kind;
        EXPECT_EQ(stored.TxTone.Raw(), c.code) << c.kind;
    }
}

TEST_F(ChannelStoringTest, ExtraDisplaySkipsTheValueThree) {
    const std::pair<int, int> cases[] = {{0, 0}, {2, 2}, {3, 4}, {9, 10}};
    // Storing uses the same mapping as the lists: position 3 and above store one more.
    for (const auto& [position, stored] : cases) {
        ChannelEditFields fields = SimplexFields();
        fields.extraDisplay = position;
        EXPECT_EQ(Added(20, fields).ExtraDisplay, stored) << position;
    }
}

TEST_F(ChannelStoringTest, SignallingAndCodeSelectors) {
    ChannelEditFields fields = SimplexFields();
    fields.dtmfCode = 5;
    fields.twoToneCode = "7";
    fields.fiveToneCode = "42";
    // The three code selectors are stored whatever signalling type is chosen, and the two- and
    // five-tone codes are parsed from their text.
    for (const auto& [text, type] :
         {std::pair{"None", 0}, {"DTMF", 1}, {"2Tone", 2}, {"5Tone", 3}}) {
        fields.signallingText = text;
        const ChannelRecord stored = Added(20, fields);
        EXPECT_EQ(stored.SignallingType, type) << text;
        EXPECT_EQ(stored.DtmfMemoryIndex, 5);
        EXPECT_EQ(stored.TwoToneIndex, 7);
        EXPECT_EQ(stored.FiveToneIndex, 42);
    }
    fields.dtmfCode = -1; // selectors without a selection store 0
    fields.twoToneCode.clear();
    fields.fiveToneCode.clear();
    const ChannelRecord stored = Added(20, fields);
    EXPECT_EQ(stored.DtmfMemoryIndex, 0);
    EXPECT_EQ(stored.TwoToneIndex, 0);
    EXPECT_EQ(stored.FiveToneIndex, 0);
}

TEST(PttIdCodeTest, IsPaddedWithZeros) {
    const std::pair<const char*, const char*> cases[] = {
        {"7", "70000"}, {"12", "12000"}, {"", "00000"}, {"12345", "12345"}};
    // Shorter codes are filled with zeros on the right up to five digits, and a full code is kept
    // as typed.
    for (const auto& [typed, padded] : cases)
        EXPECT_EQ(PadPttIdCode(typed), padded) << typed;
}

// Modifying keeps what the dialog cannot show; adding takes it from the hidden fields.
TEST_F(ChannelStoringTest, ModifyKeepsHiddenFlagsWhileAddTakesThem) {
    // Channel 9 sits at index 1, with hidden fields set to values that differ from the edit
    // fields.
    ChannelRecord existing = NewChannelRecord(9);
    existing.Valid = 1;
    existing.RxDcsInverted = 1;
    existing.TxDcsInverted = 1;
    existing.RxCtcssIndex = 11;
    existing.TxCtcssIndex = 12;
    existing.RxDcsIndex = 13;
    existing.TxDcsIndex = 14;
    existing.PttId = 1;
    existing.flagA = 2;
    existing.reservedBusyByte = 7;
    table.entries[0] = NewChannelRecord(3);
    table.entries[1] = existing;
    table.ChannelCount = 2;

    ChannelEditFields fields = SimplexFields();
    fields.rxCtcssIndex = 3;
    fields.rxDcsIndex = -1;
    fields.txCtcssIndex = 4;
    fields.txDcsIndex = 5;
    fields.nameBoxes = {"N", "E", "W", "", "", "", ""};
    // Modify finds the channel by its number, not its index. It rewrites the visible fields and
    // leaves the count and each hidden field checked below as they were.
    ASSERT_TRUE(ModifyUFreData(table, 9, fields, Context()));
    const ChannelRecord modified = table.entries[1];
    EXPECT_EQ(table.ChannelCount, 2);
    EXPECT_EQ(modified.Name.Raw(), "NEW    ");
    EXPECT_EQ(modified.RxFrequency.Raw(), "046255000");
    EXPECT_EQ(modified.Number, 9);
    EXPECT_EQ(modified.Valid, 1);
    EXPECT_EQ(modified.RxDcsInverted, 1);
    EXPECT_EQ(modified.TxDcsInverted, 1);
    EXPECT_EQ(modified.RxCtcssIndex, 11);
    EXPECT_EQ(modified.TxDcsIndex, 14);
    EXPECT_EQ(modified.PttId, 1);
    EXPECT_EQ(modified.flagA, 2);
    EXPECT_EQ(modified.reservedBusyByte, 7);

    fields.rxDcsInverted = true;
    fields.pttId = false;
    // Add appends at index 2 and fills the hidden fields from the edit fields. rxDcsInverted set
    // gives 1, txDcsInverted at its default gives 0, and the DCS index -1 is stored as 0.
    ASSERT_TRUE(AddNewUFreData(table, 10, fields, Context()));
    EXPECT_EQ(table.ChannelCount, 3);
    const ChannelRecord added = table.entries[2];
    EXPECT_EQ(added.Number, 10);
    EXPECT_EQ(added.Valid, 1);
    EXPECT_EQ(added.RxDcsInverted, 1);
    EXPECT_EQ(added.TxDcsInverted, 0);
    EXPECT_EQ(added.RxCtcssIndex, 3);
    EXPECT_EQ(added.RxDcsIndex, 0);
    EXPECT_EQ(added.TxCtcssIndex, 4);
    EXPECT_EQ(added.TxDcsIndex, 5);
    EXPECT_EQ(added.PttId, 0);
    EXPECT_EQ(added.flagA, 0);
    EXPECT_EQ(added.reservedBusyByte, 0);
    EXPECT_EQ(added.ScanSkip, 0);
}

// A tone the kind list could not show (a non-standard CTCSS tone, an inverted DCS code)
// survives modifying when the user never chose a kind.
TEST_F(ChannelStoringTest, ModifyKeepsAToneWithoutAKind) {
    ChannelRecord existing = NewChannelRecord(20);
    existing.RxTone.Assign("83ED");
    existing.TxTone.Assign("0305");
    table.entries[0] = existing;
    table.ChannelCount = 1;
    ChannelEditFields fields = SimplexFields();
    fields.rxKind = fields.txKind = -1;
    // Kind -1 means no choice, so both stored codes survive. The later choice of off then
    // overwrites the receive tone with the off code.
    ASSERT_TRUE(ModifyUFreData(table, 20, fields, Context()));
    EXPECT_EQ(table.entries[0].RxTone.Raw(), "83ED");
    EXPECT_EQ(table.entries[0].TxTone.Raw(), "0305");
    fields.rxKind = 0; // chosen "off"
    ASSERT_TRUE(ModifyUFreData(table, 20, fields, Context()));
    EXPECT_EQ(table.entries[0].RxTone.Raw(), "FFFF");
}

TEST_F(ChannelStoringTest, ModifyWithoutTheChannelChangesNothing) {
    table.entries[0] = NewChannelRecord(3);
    table.ChannelCount = 1;
    const ChannelTable before = table;
    // Channel 4 does not exist, so modify returns false, shows the not-found message and writes
    // nothing.
    EXPECT_FALSE(ModifyUFreData(table, 4, SimplexFields(), Context()));
    EXPECT_TRUE(table == before);
    EXPECT_EQ(fixture.messages.shown, std::vector<std::string>{"No Find Data!"});
}

TEST_F(ChannelStoringTest, AddingToAFullTableChangesNothing) {
    for (int i = 0; i < ChannelTable::kSize; ++i)
        table.entries[i] = NewChannelRecord(i + 1);
    table.ChannelCount = ChannelTable::kSize;
    const ChannelTable before = table;
    // With the count at capacity, adding returns false and the table stays equal to its earlier
    // state.
    EXPECT_FALSE(AddNewUFreData(table, 5, SimplexFields(), Context()));
    EXPECT_TRUE(table == before);
}

TEST_F(ChannelStoringTest, ListPositionsAndChecksAreStored) {
    ChannelEditFields fields = SimplexFields();
    fields.stepIndex = 7;
    fields.bandwidth = 0;
    fields.power = 1;
    fields.scrambler = 1;
    fields.dtmfPttId = 2;
    fields.fiveTonePttId = 3;
    fields.busyLock = 2;
    fields.squelchMode = 4;
    fields.txInhibit = fields.reverse = fields.compander = fields.scanSkip = true;
    fields.pttIdDecode = true;
    fields.pttIdCode = "70000";
    // List positions are stored as given and checked boxes as 1. Talkaround is not set here and
    // stays 0.
    const ChannelRecord stored = Added(20, fields);
    EXPECT_EQ(stored.StepIndex, 7);
    EXPECT_EQ(stored.Bandwidth, 0);
    EXPECT_EQ(stored.Power, 1);
    EXPECT_EQ(stored.Scrambler, 1);
    EXPECT_EQ(stored.DtmfPttId, 2);
    EXPECT_EQ(stored.FiveTonePttId, 3);
    EXPECT_EQ(stored.BusyLock, 2);
    EXPECT_EQ(stored.SquelchMode, 4);
    EXPECT_EQ(stored.TxInhibit, 1);
    EXPECT_EQ(stored.Reverse, 1);
    EXPECT_EQ(stored.Talkaround, 0);
    EXPECT_EQ(stored.Compander, 1);
    EXPECT_EQ(stored.ScanSkip, 1);
    EXPECT_EQ(stored.PttIdDecode, 1);
    EXPECT_EQ(stored.PttIdCode.Raw(), "70000");
}

// OK of the editor on a codeplug with channels 3, 9 and the VFO; the scan settings point at 9.
class StoreEditedChannelTest : public ::testing::Test {
protected:
    // Channels 3, 9 and the VFO are added in that order, so the VFO is the third entry, and
    // priority channel 1 names channel 9.
    StoreEditedChannelTest() {
        for (const int number : {3, 9, ChannelTable::kVfoChannel})
            codeplug.channels.entries[codeplug.channels.ChannelCount++] = UsedChannel(number);
        codeplug.settings.scan.PriorityChannel1 = 9;
    }

    ChannelEditResult Store(int number, const ChannelEditFields& fields) {
        // One OK press stores, clears or refuses the channel depending on its receive text, and
        // returns which of these happened.
        return StoreEditedChannel(codeplug, number, fields, {fixture.app, fixture.messages});
    }
    std::vector<int> Numbers() const {
        std::vector<int> numbers;
        for (int i = 0; i < codeplug.channels.ChannelCount; ++i)
            numbers.push_back(codeplug.channels.entries[i].Number);
        return numbers;
    }

    EditingFixture fixture;
    Codeplug codeplug;
};

TEST_F(StoreEditedChannelTest, AReceiveFrequencyRewritesOrAddsTheChannel) {
    ChannelEditFields fields = SimplexFields();
    fields.pttIdCode = "7";
    // The existing channel 9 is rewritten at its index, and the new channel 12 is appended after
    // the VFO, giving 3, 9, 203, 12. The typed PTT ID code 7 is stored padded as 70000.
    EXPECT_EQ(Store(9, fields), ChannelEditResult::kStored);
    EXPECT_EQ(Store(12, fields), ChannelEditResult::kStored);
    EXPECT_EQ(Numbers(), (std::vector<int>{3, 9, 203, 12}));
    for (const int index : {1, 3}) {
        EXPECT_EQ(codeplug.channels.entries[index].RxFrequency.Raw(), "046255000");
        EXPECT_EQ(codeplug.channels.entries[index].PttIdCode.Raw(), "70000");
    }
    EXPECT_TRUE(fixture.messages.shown.empty());
}

TEST_F(StoreEditedChannelTest, AnEmptyReceiveBoxDeletesTheChannelAndRepairsReferences) {
    for (const char* cleared : {"", "4.6.2"}) {
        ChannelEditFields fields = SimplexFields();
        fields.rxText = cleared;
        // Both empty and unparsable receive text delete channel 9. The second pass, with 9 already
        // gone, still reports kCleared.
        EXPECT_EQ(Store(9, fields), ChannelEditResult::kCleared) << cleared;
    }
    EXPECT_EQ(Numbers(), (std::vector<int>{3, 203}));
    // References to the deleted channel, or to none, become the last regular channel.
    EXPECT_EQ(codeplug.settings.scan.PriorityChannel1, 3);
    // Priority channel 2 and the emergency channel started at 0, naming no channel, and are
    // repaired the same way, since 3 is the only regular channel left.
    EXPECT_EQ(codeplug.settings.scan.PriorityChannel2, 3);
    EXPECT_EQ(codeplug.settings.alert.EmergencyChannel, 3);
}

TEST_F(StoreEditedChannelTest, TheVfoCannotBeCleared) {
    ChannelEditFields fields = SimplexFields();
    fields.rxText = "";
    const ChannelTable channelsBefore = codeplug.channels;
    // The VFO must keep a frequency. Clearing it is refused with a message, and neither the
    // channels nor the references change.
    EXPECT_EQ(Store(ChannelTable::kVfoChannel, fields), ChannelEditResult::kVfoNeedsFrequency);
    EXPECT_TRUE(codeplug.channels == channelsBefore);
    EXPECT_EQ(codeplug.settings.scan.PriorityChannel2, 0); // references left as they were
    EXPECT_EQ(fixture.messages.shown, std::vector<std::string>{"VFO can't be null!"});
}

} // namespace
} // namespace krv::test
