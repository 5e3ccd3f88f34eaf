// The typed frequency: read from a box's text, written in the formats the windows and the
// records use.

#include "editing/frequency_value.h"

#include <gtest/gtest.h>

namespace krv {
namespace {

TEST(FrequencyValueTest, ReadsMegahertzTexts) {
    // The units are hundred-thousandths of a megahertz, so "462.5625" reads as 46256250.
    // Surrounding spaces and a sign are accepted. A half unit at the sixth decimal rounds up.
    // Magnitudes of 10000 MHz or more are rejected, so 9999.99999 is the largest accepted.
    const struct {
        const char* text;
        std::optional<long long> units; // none: not a frequency
    } cases[] = {
        {"462.5625", 46256250},
        {"462.56250", 46256250},
        {"467.725", 46772500},
        {" 5 ", 500000},
        {"0.00001", 1},
        {"-5.5", -550000},
        {"", std::nullopt},
        {"4.6.2", std::nullopt},
        {"abc", std::nullopt},
        {"462.562505", 46256251}, // half a unit rounds up
        {"9999.99999", 999999999},
        {"10000", std::nullopt},
        {"-10000", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        // A rejected text has no value, and the comparison then falls back to 0 on both sides.
        const auto frequency = Frequency::FromText(c.text);
        ASSERT_EQ(frequency.has_value(), c.units.has_value()) << c.text;
        EXPECT_EQ(frequency.value_or(Frequency()).Units(), c.units.value_or(0)) << c.text;
    }
}

TEST(FrequencyValueTest, WritesTheWindowsAndRecordFormats) {
    // The argument is the minimum count of integer digits, padded with zeros. With 0, a value
    // below 1 MHz prints no leading zero, giving ".50001", and the sign comes before the point.
    const struct {
        long long units;
        int integerDigits;
        const char* text;
    } cases[] = {
        {46256250, 0, "462.56250"}, {50001, 0, ".50001"},     {50001, 1, "0.50001"},
        {4625000, 3, "046.25000"},  {4625000, 1, "46.25000"}, {0, 0, ".00000"},
        {-50000, 0, "-.50000"},     {-50000, 1, "-0.50000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Frequency(c.units).Text(c.integerDigits), c.text) << c.units;
}

TEST(FrequencyValueTest, RecordDigitsAreNineWithLeadingZeros) {
    // The record digits are exactly nine characters, padded with zeros on the left.
    EXPECT_EQ(Frequency(46256250).Digits(), "046256250");
    EXPECT_EQ(Frequency(500000).Digits(), "000500000");
    EXPECT_EQ(Frequency(0).Digits(), "000000000");
    EXPECT_EQ(Frequency(-1).Digits(), ""); // no record holds a negative frequency
}

TEST(FrequencyValueTest, MegahertzFromTheBandChecksKeepTheirDecimalDigits) {
    // 446.00625 lies a hair below its decimal value in binary.
    EXPECT_EQ(Frequency::FromMegahertz(446.00625).Units(), 44600625);
    EXPECT_EQ(Frequency::FromMegahertz(489.995).Units(), 48999500);
    // Converting units to megahertz and back is exact.
    EXPECT_EQ(Frequency::FromMegahertz(Frequency(46256250).Megahertz()).Units(), 46256250);
}

TEST(FrequencyValueTest, ArithmeticAndOrder) {
    EXPECT_EQ((Frequency(46256250) + Frequency(500000)).Units(), 46756250);
    EXPECT_EQ((Frequency(46256250) - Frequency(500000)).Units(), 45756250);
    EXPECT_LT(Frequency(1), Frequency(2));
    EXPECT_EQ(Frequency(7), Frequency(7));
}

} // namespace
} // namespace krv
