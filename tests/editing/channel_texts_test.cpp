// The texts a channel shows in the channel grid's columns.

#include "codeplug/frequency.h"
#include "editing/channel_texts.h"
#include "editing_fixture.h"

#include <gtest/gtest.h>

namespace krv::test {
namespace {

// Channels that each show one text rule; band 49, whose step list starts with "5K".
class ChannelTextsTest : public ::testing::Test {
protected:
    // Builds one row from the channel, the step list of the fixture's band code and the fixture's
    // texts; fixture.messages collects anything shown while building it.
    ChannelRowTexts Texts(const ChannelRecord& channel) {
        return ChannelCellTexts(channel, StepList(fixture.app.BandCode), fixture.app,
                                fixture.messages);
    }

    EditingFixture fixture;
};

TEST_F(ChannelTextsTest, EachColumnShowsItsField) {
    ChannelRecord plus = UsedChannel(1);
    plus.OffsetDirection = 2;
    plus.OffsetFrequency.Assign("000500000");
    // The five bytes carry a NUL after "AB", and the shown name ends at that NUL.
    plus.Name.Assign(std::string("AB\0CD", 5));
    plus.RxTone.Assign("0101"); // the second CTCSS tone
    plus.TxTone.Assign("0200"); // the first DCS code
    plus.SignallingType = 1;
    // Memory index 2 shows as "DTMF M3" because memory positions are shown counted from one.
    plus.DtmfMemoryIndex = 2;
    const ChannelRowTexts texts = Texts(plus);
    // Column 0 stays empty. The transmit column is the receive frequency plus the offset for
    // direction 2: 462.56250 + 5.00000 = 467.56250.
    const ChannelRowTexts expected = {"",
                                      "462.56250",
                                      "467.56250",
                                      "AB",
                                      "12.5K",
                                      "12.5K",
                                      fixture.Text(1202) + "0",
                                      fixture.Text(1204),
                                      "71.9",
                                      "1--023N",
                                      "DTMF M3"};
    EXPECT_EQ(texts, expected);
    // A valid row shows no message to the user.
    EXPECT_TRUE(fixture.messages.shown.empty());
}

TEST_F(ChannelTextsTest, StoredValuesOutsideTheListsFallBack) {
    const struct {
        const char* what;
        void (*edit)(ChannelRecord&);
        int column;
        const char* shown; // "" with key: the language text
        // A key of 0 means no language text goes in front of shown.
        int key;
    } cases[] = {
        {"minus offset",
         [](ChannelRecord& c) {
             // Direction 1 subtracts the offset: 462.56250 - 5.00000 = 457.56250.
             c.OffsetDirection = 1;
             c.OffsetFrequency.Assign("000500000");
         },
         2, "457.56250", 0},
        {"no offset", [](ChannelRecord& c) { c.OffsetDirection = 1; }, 2, "462.56250", 0},
        {"no receive, no transmit",
         [](ChannelRecord& c) {
             // A receive frequency of all F digits leaves the transmit column empty even though an
             // offset direction is set.
             c.RxFrequency.Assign("FFFFFFFFF");
             c.OffsetDirection = 2;
         },
         2, "", 0},
        {"name without blanks", [](ChannelRecord& c) { c.Name.Assign("AB   "); }, 3, "AB", 0},
        {"step 0 outside bands 2..7", [](ChannelRecord& c) { c.StepIndex = 0; }, 4, "5K", 0},
        {"step beyond the list", [](ChannelRecord& c) { c.StepIndex = 10; }, 4, "", 0},
        {"bandwidth 0", [](ChannelRecord& c) { c.Bandwidth = 0; }, 5, "25K", 0},
        {"bandwidth 3 falls back", [](ChannelRecord& c) { c.Bandwidth = 3; }, 5, "20K", 0},
        {"bandwidth -1 falls back", [](ChannelRecord& c) { c.Bandwidth = -1; }, 5, "20K", 0},
        {"group 1", [](ChannelRecord& c) { c.reserved1 = 1; }, 6, "1", 1202},
        {"group 2 falls back", [](ChannelRecord& c) { c.reserved1 = 2; }, 6, "0", 1202},
        {"power 1", [](ChannelRecord& c) { c.Power = 1; }, 7, "", 1221},
        {"power 2", [](ChannelRecord& c) { c.Power = 2; }, 7, "", 1205},
        {"power 5 falls back", [](ChannelRecord& c) { c.Power = 5; }, 7, "", 1204},
        {"tone off", [](ChannelRecord&) {}, 8, "", 2436},
        {"2-Tone",
         [](ChannelRecord& c) {
             // Unlike the DTMF memory index, the 2-Tone and 5-Tone indexes show as stored, so 7
             // reads "2tone 7".
             c.SignallingType = 2;
             c.TwoToneIndex = 7;
         },
         10, "2tone 7", 0},
        {"5-Tone",
         [](ChannelRecord& c) {
             c.SignallingType = 3;
             c.FiveToneIndex = 12;
         },
         10, "5tone 12", 0},
        {"unknown signalling", [](ChannelRecord& c) { c.SignallingType = 9; }, 10, "", 1206},
    };
    // Each case edits a fresh UsedChannel(2), so edits never carry over from one case to the next.
    for (const auto& c : cases) {
        ChannelRecord channel = UsedChannel(2);
        c.edit(channel);
        const std::string expected = (c.key ? fixture.Text(c.key) : "") + c.shown;
        EXPECT_EQ(Texts(channel)[c.column], expected) << c.what;
    }
}

// The prefixes are picked by signalling type, in the order 1, 2, 3. A fresh channel and type 4
// give no text at all.
TEST(SignallingCodeTextTest, NamesTheCodeByType) {
    const std::array<std::string_view, 3> prefixes = {"DTMF-", "2Tone-", "5Tone-"};
    ChannelRecord channel = UsedChannel(1);
    EXPECT_FALSE(SignallingCodeText(channel, prefixes));
    channel.DtmfMemoryIndex = 4;
    channel.TwoToneIndex = 7;
    channel.FiveToneIndex = 12;
    // The DTMF memory shows one above its index (4 reads "DTMF-5"), while the 2-Tone and 5-Tone
    // indexes show unchanged.
    const std::pair<int, const char*> cases[] = {{1, "DTMF-5"}, {2, "2Tone-7"}, {3, "5Tone-12"}};
    for (const auto& [type, text] : cases) {
        channel.SignallingType = static_cast<std::int16_t>(type);
        EXPECT_EQ(SignallingCodeText(channel, prefixes), text);
    }
    channel.SignallingType = 4;
    EXPECT_FALSE(SignallingCodeText(channel, prefixes));
}

} // namespace
} // namespace krv::test
