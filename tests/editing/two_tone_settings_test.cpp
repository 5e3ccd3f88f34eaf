// The 2-Tone settings without their window: the timing and decode lists, the decode tone boxes,
// what opening corrects and what OK stores.

#include "editing/two_tone_decode.h"
#include "editing/two_tone_lists.h"

#include "editing_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace krv {
namespace {

using Bytes = std::array<std::uint8_t, 2>;

// An unknown name throws, which gtest reports as a failure of the running test.
const TwoToneList& ListNamed(const std::vector<TwoToneList>& lists, const std::string& name) {
    for (const TwoToneList& list : lists)
        if (list.name == name)
            return list;
    throw std::runtime_error("no list " + name);
}

// fixture_ is declared first, so its texts exist when encode_ and decode_ are initialised.
class TwoToneListsTest : public ::testing::Test {
protected:
    test::EditingFixture fixture_;
    std::vector<TwoToneList> encode_ = TwoToneEncodeLists(fixture_.app.texts);
    std::vector<TwoToneList> decode_ = TwoToneDecodeLists(fixture_.app.texts);
};

// Encode lists come first, then decode lists, and the cases follow that combined order. Encode
// times 1–3 run 0.5 to 10.0 in tenths (96 entries), the gap 0 to 2000 in hundreds (21), and the
// auto reset time 0.0 to 25.0 (251).
TEST_F(TwoToneListsTest, HoldTheirItemsInTheWindowsOrder) {
    struct Case {
        const char* name;
        std::size_t count;
        const char* first;
        const char* second;
        const char* last;
    };
    const Case cases[] = {
        {"cboEncodeTime1", 96, "0.5", "0.6", "10.0"},
        {"cboEncodeTime2", 96, "0.5", "0.6", "10.0"},
        {"cboEncodeTime3", 96, "0.5", "0.6", "10.0"},
        {"cboEncodeGap", 21, "0", "100", "2000"},
        {"cboEncodeTime4", 251, "0.0", "0.1", "25.0"},
        {"cboDecodeFormat", 15, "A-B", "A-C", "Long C"},
        {"cboDecodeResponse", 3, "None", "Alert Tone", "Alert Tone and Transpond"},
    };
    std::vector<TwoToneList> all = encode_;
    all.insert(all.end(), decode_.begin(), decode_.end());
    // The loop pairs cases with lists by index, so a count mismatch must stop the test.
    ASSERT_EQ(all.size(), std::size(cases));
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Case& c = cases[i];
        const TwoToneList& list = all[i];
        EXPECT_STREQ(list.name, c.name);
        ASSERT_EQ(list.items.size(), c.count) << c.name;
        EXPECT_EQ(list.items[0], c.first) << c.name;
        EXPECT_EQ(list.items[1], c.second) << c.name;
        EXPECT_EQ(list.items.back(), c.last) << c.name;
        EXPECT_FALSE(list.caption.empty()) << c.name;
    }
    EXPECT_EQ(ListNamed(encode_, "cboEncodeTime4").caption, "Auto Reset Time (s)");
    EXPECT_EQ(ListNamed(decode_, "cboDecodeFormat").items[12], "Long A");
}

// A stored value with no entry shows a fallback that differs per list. Encode times 1, 2 and 4,
// the format and the response fall back to their first entry, encode time 3 to "1.0" and the gap
// to "1000". Reading never writes back.
TEST_F(TwoToneListsTest, ShowTheStoredEntryOrTheirFallbackWithoutChangingTheRecord) {
    struct Case {
        const char* name;
        std::uint8_t TwoToneSettings::*field;
        std::uint8_t stored;
        const char* shown;
    };
    using S = TwoToneSettings;
    const Case cases[] = {
        {"cboEncodeTime1", &S::EncodeTime1, 5, "0.5"},
        {"cboEncodeTime1", &S::EncodeTime1, 100, "10.0"},
        {"cboEncodeTime1", &S::EncodeTime1, 4, "0.5"},
        {"cboEncodeTime2", &S::EncodeTime2, 101, "0.5"},
        {"cboEncodeTime3", &S::EncodeTime3, 0, "1.0"},
        {"cboEncodeTime3", &S::EncodeTime3, 255, "1.0"},
        {"cboEncodeGap", &S::EncodeGap, 7, "700"},
        {"cboEncodeGap", &S::EncodeGap, 21, "1000"},
        {"cboEncodeTime4", &S::EncodeTime4, 250, "25.0"},
        {"cboEncodeTime4", &S::EncodeTime4, 251, "0.0"},
        {"cboDecodeFormat", &S::DecodeFormat, 13, "Long B"},
        {"cboDecodeFormat", &S::DecodeFormat, 15, "A-B"},
        {"cboDecodeResponse", &S::DecodeResponse, 2, "Alert Tone and Transpond"},
        {"cboDecodeResponse", &S::DecodeResponse, 3, "None"},
    };
    std::vector<TwoToneList> all = encode_;
    all.insert(all.end(), decode_.begin(), decode_.end());
    for (const Case& c : cases) {
        TwoToneSettings settings;
        settings.*c.field = c.stored;
        const TwoToneList& list = ListNamed(all, c.name);
        const int position = ShownTwoTonePosition(list, settings);
        EXPECT_EQ(list.items[static_cast<std::size_t>(position)], c.shown)
            << c.name << " " << int(c.stored);
        EXPECT_EQ(settings.*c.field, c.stored);
    }
}

// Encode times 1–3 store the position plus 5, so position 0 stores 5 (0.5 s) and 95 stores 100
// (10.0 s). The gap, auto reset time and response store the position itself.
TEST_F(TwoToneListsTest, StoreThePositionPlusTheirOffset) {
    TwoToneSettings settings;
    StoreTwoTonePosition(ListNamed(encode_, "cboEncodeTime2"), settings, 0);
    StoreTwoTonePosition(ListNamed(encode_, "cboEncodeTime3"), settings, 95);
    StoreTwoTonePosition(ListNamed(encode_, "cboEncodeGap"), settings, 20);
    StoreTwoTonePosition(ListNamed(encode_, "cboEncodeTime4"), settings, 250);
    StoreTwoTonePosition(ListNamed(decode_, "cboDecodeResponse"), settings, 1);
    EXPECT_EQ(settings.EncodeTime2, 5);
    EXPECT_EQ(settings.EncodeTime3, 100);
    EXPECT_EQ(settings.EncodeGap, 20);
    EXPECT_EQ(settings.EncodeTime4, 250);
    EXPECT_EQ(settings.DecodeResponse, 1);
}

// Letters A to D are boxes 0 to 3. A two-letter format lists its boxes in letter order, a long
// format uses one, and a format outside 0–14 uses none.
TEST(TwoToneDecodeTest, FormatsUseTheirBoxes) {
    EXPECT_EQ(BoxesOfFormat(0), (std::vector<int>{0, 1}));  // A-B
    EXPECT_EQ(BoxesOfFormat(5), (std::vector<int>{1, 3}));  // B-D
    EXPECT_EQ(BoxesOfFormat(11), (std::vector<int>{3, 2})); // D-C
    EXPECT_EQ(BoxesOfFormat(14), (std::vector<int>{2}));    // Long C
    EXPECT_EQ(BoxesOfFormat(15), (std::vector<int>{}));
    EXPECT_EQ(BoxesOfFormat(-1), (std::vector<int>{}));
}

// On leaving, text is clamped to 288–3116 and written without leading or trailing zeros, with an
// empty box becoming 288. At OK the value is clamped to 280–3116 and an empty box counts as 2000.
// Text that is no number, such as "1..2", becomes 2000 both times.
TEST(TwoToneDecodeTest, BoxesLimitTheirToneOnLeavingAndAtOk) {
    struct Case {
        const char* text;
        const char* onLeaving;
        double atOk;
    };
    const Case cases[] = {
        {"", "288", 2000},      {"3500", "3116", 3116},    {"100", "288", 280},
        {"285", "288", 285},    {"928.1", "928.1", 928.1}, {"0288.50", "288.5", 288.5},
        {"1..2", "2000", 2000}, {".", "2000", 2000},       {"2043.8", "2043.8", 2043.8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeBoxTextOnLeaving(c.text), c.onLeaving) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(DecodeBoxValueAtOk(c.text), c.atOk) << '"' << c.text << '"';
    }
}

// The format's tones are stored in tenths, high byte first, with dividers of 4,800,000 over the
// tone in hertz, truncated. Box B, 928.1, gives 9281 = 36·256 + 65 and divider 5171. Tones A to D
// are stored low byte first, and a long format leaves the second tone and divider at 0.
TEST(TwoToneDecodeTest, OkStoresTheFormatsTonesBigEndianAndTonesAToDLittleEndian) {
    struct Case {
        int format;
        Bytes firstTone;
        int firstDivider;
        int secondTone;
        int secondDivider;
    };
    // These match the defaults opening gives tones A to C.
    const std::array<double, 4> boxes = {321.7, 928.1, 626.5, 2043.8};
    const Case cases[] = {
        {5, {36, 65}, 5171, 20438, 2348},  // B-D
        {13, {36, 65}, 5171, 0, 0},        // Long B
        {0, {12, 145}, 14920, 9281, 5171}, // A-B
        {9, {79, 214}, 2348, 3217, 14920}, // D-A
    };
    for (const Case& c : cases) {
        TwoToneSettings settings;
        StoreDecodeSettings(settings, c.format, boxes);
        EXPECT_EQ(settings.DecodeFormat, c.format);
        EXPECT_EQ(settings.DecodeFirstTone.bytes, c.firstTone) << c.format;
        EXPECT_EQ(settings.DecodeFirstDivider.Value(), c.firstDivider) << c.format;
        EXPECT_EQ(settings.DecodeSecondTone.Value(), c.secondTone) << c.format;
        EXPECT_EQ(settings.DecodeSecondDivider.Value(), c.secondDivider) << c.format;
        EXPECT_EQ(settings.ToneA.bytes, (Bytes{145, 12})) << c.format;
        EXPECT_EQ(settings.ToneD.bytes, (Bytes{214, 79})) << c.format;
    }
}

TEST(TwoToneDecodeTest, OpeningGivesUnsetTonesTheirDefaultsAndTurnsAStrangeSideToneOff) {
    TwoToneSettings settings;
    settings.ToneA.bytes = {0x10, 0x00}; // high byte 0
    settings.ToneB.bytes = {0x10, 0xFF}; // high byte 255
    settings.ToneC.bytes = {0xFF, 0xFF}; // erased memory
    settings.ToneD.bytes = {0x00, 0x01}; // 25.6 Hz, kept: only the high byte is judged
    settings.SideTone = 2;
    CorrectTwoToneOnOpening(settings);
    EXPECT_EQ(settings.ToneA.bytes, (Bytes{145, 12}));
    EXPECT_EQ(settings.ToneB.bytes, (Bytes{65, 36}));
    EXPECT_EQ(settings.ToneC.bytes, (Bytes{121, 24}));
    EXPECT_EQ(settings.ToneD.bytes, (Bytes{0x00, 0x01}));
    EXPECT_EQ(settings.SideTone, 0);

    settings.SideTone = 1;
    CorrectTwoToneOnOpening(settings);
    EXPECT_EQ(settings.SideTone, 1);
}

} // namespace
} // namespace krv
