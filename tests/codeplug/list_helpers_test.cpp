/*
 * Unit tests for the list and text helpers. They cover list lookups that fall back to the first
 * entry or to a caller's default, adding items without duplicates while keeping their order,
 * parsing an integer with rounding and a default, taking the last part of a path under either
 * separator, and trimming fixed-width text. Each test uses only the constant lists or its own
 * local data.
 */
#include "codeplug/list_helpers.h"

#include <gtest/gtest.h>

namespace krv {
namespace {

const TextList kSteps{"5K", "6.25K", "10K"};
const TextList kEmpty;

TEST(ListHelpers, LookupsFallBackToTheFirstEntry) {
    EXPECT_EQ(ListTextOf(kSteps, "10K"), "10K");
    // A text not in the list gives the first entry, here 5K, and an empty list gives an empty
    // string.
    EXPECT_EQ(ListTextOf(kSteps, "7K"), "5K");
    EXPECT_EQ(ListTextOf(kEmpty, "7K"), "");

    EXPECT_EQ(ListTextAt(kSteps, 2), "10K");
    // Indices past the end or below zero also fall back to entry 0.
    EXPECT_EQ(ListTextAt(kSteps, 3), "5K");
    EXPECT_EQ(ListTextAt(kSteps, -1), "5K");
    EXPECT_EQ(ListTextAt(kEmpty, 0), "");

    // ListTextAtOr tries the first index, then the second, then entry 0: index 9 is out of range,
    // so index 2 gives 10K.
    EXPECT_EQ(ListTextAtOr(kSteps, 1, 2), "6.25K");
    EXPECT_EQ(ListTextAtOr(kSteps, 9, 2), "10K");
    EXPECT_EQ(ListTextAtOr(kSteps, 9, 9), "5K");
    EXPECT_EQ(ListTextAtOr(kEmpty, 0, 0), "");

    // The default comes back only for empty text or an empty list, while an unknown non-empty text
    // gives index 0.
    EXPECT_EQ(ListIndexOf(kSteps, "10K", 7), 2);
    EXPECT_EQ(ListIndexOf(kSteps, "7K", 7), 0);
    EXPECT_EQ(ListIndexOf(kSteps, "", 7), 7);
    EXPECT_EQ(ListIndexOf(kEmpty, "5K", 7), 7);
}

TEST(ListHelpers, AddUniqueItemKeepsOrderAndSkipsDuplicates) {
    TextList list;
    for (const char* item : {"COM3", "COM1", "COM3", "COM2", "COM1"})
        AddUniqueItem(list, item);
    EXPECT_EQ(list, (TextList{"COM3", "COM1", "COM2"}));
}

TEST(ListHelpers, NumberOr) {
    struct Case {
        const char* text;
        int value;
    };
    // Fractions round half to even, so 2.5 gives 2 and 3.5 gives 4. Trailing letters, empty text
    // and a value beyond int range all give the default 99.
    for (const Case& c : {Case{"12", 12}, Case{" 7 ", 7}, Case{"-3", -3}, Case{"2.5", 2},
                          Case{"3.5", 4}, Case{"", 99}, Case{"12a", 99}, Case{"1e20", 99}})
        EXPECT_EQ(NumberOr(c.text, 99), c.value) << c.text;
}

TEST(ListHelpers, FileNameOf) {
    EXPECT_EQ(FileNameOf("C:\\data\\new.dat"), "new.dat");
    EXPECT_EQ(FileNameOf("/home/user/data/new.dat"), "new.dat");
    EXPECT_EQ(FileNameOf("new.dat"), "new.dat");
    // A path that ends in a separator has an empty file name.
    EXPECT_EQ(FileNameOf("data\\"), "");
}

TEST(ListHelpers, StripFixedText) {
    EXPECT_EQ(StripFixedText("CH1    "), "CH1");
    // Text is cut at the first NUL without trimming, and only text without a NUL loses its
    // trailing blanks. Leading blanks always stay.
    EXPECT_EQ(StripFixedText(std::string("AB\0CD  ", 7)), "AB");
    EXPECT_EQ(StripFixedText(std::string("AB \0   ", 7)), "AB "); // blanks before a NUL stay
    EXPECT_EQ(StripFixedText("  A B"), "  A B");
    EXPECT_EQ(StripFixedText("     "), "");
}

} // namespace
} // namespace krv
