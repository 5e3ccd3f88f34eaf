#include "codeplug/tones.h"

#include "codeplug/conversion_fixture.h"

#include <gtest/gtest.h>

namespace krv {
namespace {

class Tones : public ::testing::Test, public test::ConversionFixture {};

// The word for "no tone" comes from the language file and is what every conversion shows and
// takes back.
TEST_F(Tones, OffTextIsTheLanguagesWord) {
    EXPECT_EQ(ToneOffText(app.texts), kOff);
    EXPECT_EQ(ToneList("关")[0], "关");
    EXPECT_EQ(ToneCodeToText("FFFF", "关"), "关");
    EXPECT_EQ(ToneCodeToText("0499", "关"), "关");
    EXPECT_EQ(ToneTextToCode("关", "关"), "FFFF");
    EXPECT_EQ(ToneTextToCode("Off", "关"), "");
}

TEST_F(Tones, ListHoldsOffCtcssAndDcs) {
    const auto list = ToneList(kOff);
    ASSERT_EQ(list.size(), 143u);
    EXPECT_EQ(list[0], kOff);
    EXPECT_EQ(list[1], "67.0");
    EXPECT_EQ(list[8], "88.5");
    EXPECT_EQ(list[38], "250.3");
    EXPECT_EQ(list[39], "1--023N");
    EXPECT_EQ(list[122], "84--036N");
    EXPECT_EQ(list[142], "104--526N");
}

TEST_F(Tones, TextToCode) {
    struct Case {
        const char* text;
        const char* code;
    };
    for (const Case& c : {
             Case{"88.5", "0107"},
             Case{"67.0", "0100"},
             Case{"250.3", "0125"},
             Case{"1--023N", "0200"},
             Case{"104--526N", "0267"},
             Case{"100.5", "83ED"}, // not in the table: non-standard
             Case{"40.0", "0100"},
             Case{"49.9", "0100"},  // below 50 Hz: the first tone
             Case{"270.0", "0131"}, // above 260 Hz: position 49
             Case{"260.0", "8A28"},
             Case{"88.50", "8375"},   // found only by its exact text
             Case{"5--043I", "0300"}, // the list has no inverted codes
             Case{"Off", "FFFF"},
             Case{"", ""},
             Case{"abc", ""},
         })
        EXPECT_EQ(ToneTextToCode(c.text, kOff), c.code) << c.text;
}

TEST_F(Tones, CodeToText) {
    struct Case {
        const char* code;
        const char* text;
    };
    for (const Case& c : {
             Case{"0107", "88.5"},
             Case{"0100", "67.0"},
             Case{"0267", "104--526N"},
             Case{"0200", "1--023N"},
             Case{"FFFF", "Off"},
             Case{"", "Off"},
             Case{"    ", "Off"},
             Case{"83ED", "Off"}, // non-standard tones show as off
             Case{"00FF", "Off"},
             Case{"01ZZ", "Off"},
             Case{"1", "Off"},
             Case{"0305", ""}, // inverted codes lie past the list
             Case{"01FF", ""},
         })
        EXPECT_EQ(ToneCodeToText(c.code, kOff), c.text) << c.code;
}

TEST_F(Tones, EveryListEntryRoundTrips) {
    const auto list = ToneList(kOff);
    for (std::size_t i = 0; i < list.size(); ++i)
        EXPECT_EQ(ToneCodeToText(ToneTextToCode(list[i], kOff), kOff), list[i]) << i;
}

TEST_F(Tones, ListPositionSearchesFromTheTableStart) {
    EXPECT_EQ(ToneListPosition(kCtcss, "67.0"), 0);
    EXPECT_EQ(ToneListPosition(kDcsNormal, "1--023N"), 0);
    EXPECT_EQ(ToneListPosition(kDcsNormal, "104--526N"), 103);
    EXPECT_EQ(ToneListPosition(kCtcss, "1--023N"), 38); // the search runs past the CTCSS
    EXPECT_EQ(ToneListPosition(kDcsInverted, "88.5"), 885);
    EXPECT_EQ(ToneListPosition(kDcsInverted, "1--023I"), 0);
}

TEST(ToneCode, EmptyCodeBecomesOff) {
    for (const char* empty : {"", "    "}) {
        std::string code = empty;
        DefaultEmptyToneCode(code);
        EXPECT_EQ(code, "FFFF");
    }
    std::string code = "0107";
    DefaultEmptyToneCode(code);
    EXPECT_EQ(code, "0107");
}

} // namespace
} // namespace krv
