// The channel editor's lists and the rules between their positions and the stored values.

#include "editing/channel_lists.h"
#include "editing_fixture.h"

#include <gtest/gtest.h>

namespace krv::test {
namespace {

// Each case pairs the previous selection and the dialog state with the positions offered and
// selected. A grayed reverse box offers only position 0. With reverse checked, a previous position
// that is no longer offered falls back to 0. With reverse clear, a set tone selects 1 even when 0
// was chosen before.
TEST(ChannelListsTest, SquelchModesFollowToneReverseAndSignalling) {
    using enum ReverseState;
    const struct {
        const char* what;
        int previous;
        bool toneSet;
        ReverseState reverse;
        bool signalling;
        std::vector<int> offered;
        int selected;
    } cases[] = {
        {"tone, reverse clear", 0, true, kClear, false, {0, 1}, 1},
        {"no tone", 1, false, kClear, false, {0}, 0},
        {"reverse keeps what is offered", 1, true, kChecked, false, {0, 1}, 1},
        {"reverse, previous no longer offered", 3, true, kChecked, false, {0, 1}, 0},
        {"tone and signalling", 3, true, kChecked, true, {0, 1, 2, 3, 4}, 3},
        {"signalling alone, reverse clear", 0, false, kClear, true, {0, 2}, 0},
        {"signalling alone, reverse", 2, false, kChecked, true, {0, 2}, 2},
        {"reverse grayed", 1, true, kGrayed, true, {0}, 0},
    };
    for (const auto& c : cases) {
        const SquelchModeChoice choice =
            SquelchModeChoices(c.previous, c.toneSet, c.reverse, c.signalling);
        EXPECT_EQ(choice.offered, c.offered) << c.what;
        EXPECT_EQ(choice.selected, c.selected) << c.what;
    }
}

TEST(ChannelListsTest, ToneKindByTheCodesPrefix) {
    // The kind is read from the code text: all F digits is off, the two codes tested give CTCSS
    // and DCS, and an unrecognised code gives -1.
    EXPECT_EQ(ToneKindOf("FFFF"), kToneKindOff);
    EXPECT_EQ(ToneKindOf("0107"), kToneKindCtcss);
    EXPECT_EQ(ToneKindOf("0201"), kToneKindDcs);
    EXPECT_EQ(ToneKindOf("83ED"), -1);
    // No tone at all (as a radio may hold it) is off, as the channel list shows it.
    EXPECT_EQ(ToneKindOf(""), kToneKindOff);
    EXPECT_EQ(ToneKindOf("    "), kToneKindOff);
    EXPECT_EQ(ToneKindOf(std::string(4, '\0')), kToneKindOff);
}

TEST(ChannelListsTest, ExtraDisplayNeverStoresThree) {
    // Positions from 3 upward store one more than the position, so the value 3 never occurs.
    // Reading a stored 3 back gives position 0.
    const std::pair<int, int> positionsAndValues[] = {{0, 0}, {2, 2}, {3, 4}, {9, 10}};
    for (const auto& [position, value] : positionsAndValues) {
        EXPECT_EQ(ExtraDisplayValueOf(position), value);
        EXPECT_EQ(ExtraDisplayPositionOf(value), position);
    }
    EXPECT_EQ(ExtraDisplayPositionOf(3), 0);
}

TEST(ChannelListsTest, SignallingTypesByText) {
    // Types 1 to 3 survive a round trip through their text. Any other type has no text, and "None"
    // reads as type 0.
    for (const int type : {1, 2, 3})
        EXPECT_EQ(SignallingTypeOf(SignallingTextOf(type)), type);
    EXPECT_EQ(SignallingTextOf(0), "");
    EXPECT_EQ(SignallingTextOf(9), "");
    EXPECT_EQ(SignallingTypeOf("None"), 0);
}

TEST(ChannelListsTest, RepeaterChannelsAreEightToFourteen) {
    EXPECT_FALSE(IsRepeaterChannel(7));
    EXPECT_TRUE(IsRepeaterChannel(8));
    EXPECT_TRUE(IsRepeaterChannel(14));
    EXPECT_FALSE(IsRepeaterChannel(15));
    // The list holds 16 frequencies, from 462.550 to 467.725 MHz.
    EXPECT_EQ(RepeaterFrequencies().size(), 16u);
    EXPECT_EQ(RepeaterFrequencies().front(), "462.550");
    EXPECT_EQ(RepeaterFrequencies().back(), "467.725");
}

TEST(ChannelListsTest, ToneValueListsAsTheToneListShowsThem) {
    EditingFixture fixture;
    const TextList ctcss = CtcssValueList(fixture.app);
    const TextList dcs = DcsValueList(fixture.app);
    // The CTCSS list has 38 entries, from 67.0 to 250.3. Each DCS entry is a number, two dashes
    // and a code, 104 entries in all.
    ASSERT_EQ(ctcss.size(), 38u);
    EXPECT_EQ(ctcss.front(), "67.0");
    EXPECT_EQ(ctcss.back(), "250.3");
    ASSERT_EQ(dcs.size(), 104u);
    EXPECT_EQ(dcs.front(), "1--023N");
    EXPECT_EQ(dcs.back(), "104--526N");
}

TEST(ChannelListsTest, CodeListsHoldTheCodesInUse) {
    // Every code starts out marked empty. Clearing the flag on codes 0 and 31 makes them the only
    // entries, listed by their index as text.
    TwoToneSettings twoTone; // every code empty
    twoTone.Codes[0].EmptyFlag = 0;
    twoTone.Codes[31].EmptyFlag = 0;
    EXPECT_EQ(TwoToneCodeList(twoTone), (TextList{"0", "31"}));
    // The DTMF list takes no settings, so it has 16 entries ending with M16 whatever the codeplug
    // holds.
    EXPECT_EQ(DtmfCodeList().size(), 16u);
    EXPECT_EQ(DtmfCodeList().back(), "M16");
}

} // namespace
} // namespace krv::test
