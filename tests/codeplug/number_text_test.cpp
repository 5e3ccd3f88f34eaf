/*
 * Tests the number-text helpers. They check which strings count as numbers, how decimal text
 * becomes an integer count of fixed decimal places, and how such counts or doubles are formatted
 * back as fixed-width text with a decimal point. The cases cover surrounding blanks, signs,
 * exponents, rounding and overflow.
 */
#include "codeplug/number_text.h"

#include <gtest/gtest.h>

namespace krv {
namespace {

TEST(NumberText, RecognisesNumbersTheWayUsersTypeThem) {
    // Surrounding blanks, a leading sign, a bare leading or trailing point and an exponent are
    // accepted. Commas, a 0x prefix, hex letters and a dangling exponent are not.
    for (const char* text : {"0", "462.5625", " 12 ", "-3", "+3", ".5", "5.", "1e3", "1.5E-2"})
        EXPECT_TRUE(IsNumeric(text)) << text;
    for (const char* text : {"", " ", ".", "-", "1.2.3", "12a", "1e", "FFFFFFFFF", "1,5", "0x10"})
        EXPECT_FALSE(IsNumeric(text)) << text;
    EXPECT_DOUBLE_EQ(*NumberValue(" +462.5625 "), 462.5625);
    EXPECT_FALSE(NumberValue("1,5"));
}

TEST(NumberText, ScaledValueRoundsTheDecimalDigitsHalfAwayFromZero) {
    struct Case {
        const char* text;
        int decimals;
        long long units;
    };
    // The value is scaled by ten to the power of decimals, and the remainder rounds half away from
    // zero. For example, 462.562545 at 5 decimals is 46256254.5, which becomes 46256255, and -0.05
    // at 1 decimal is -0.5, which becomes -1.
    for (const Case& c : {Case{"462.5625", 5, 46256250}, Case{"446.00625", 5, 44600625},
                          Case{"462.562545", 5, 46256255}, Case{"462.562544", 5, 46256254},
                          Case{"-0.05", 1, -1}, Case{"0.04", 1, 0}, Case{"88.5", 1, 885},
                          Case{"1e3", 0, 1000}, Case{"25e-1", 0, 3}, Case{"007", 2, 700}})
        EXPECT_EQ(ScaledValue(c.text, c.decimals), c.units) << c.text;
    EXPECT_FALSE(ScaledValue("abc", 5));
    EXPECT_FALSE(ScaledValue("1e30", 5)); // too large to count
}

TEST(NumberText, FormatsWithPointAndPaddingWhateverTheValue) {
    // The arguments are units, integer digits and decimals. The integer part is zero-padded to its
    // width with any sign in front, and zero decimals write no point.
    EXPECT_EQ(FormatScaled(46256250, 3, 5), "462.56250");
    EXPECT_EQ(FormatScaled(500000, 1, 5), "5.00000");
    EXPECT_EQ(FormatScaled(-250, 3, 5), "-000.00250");
    EXPECT_EQ(FormatScaled(46200000, 9, 0), "046200000");
    // 446.00625 is a hair below its decimal value in binary; it must still show as written.
    EXPECT_EQ(FormatDecimal(446.00625, 3, 5), "446.00625");
    // A floating-point difference is rounded to the decimals shown, and negative zero prints
    // without a sign.
    EXPECT_EQ(FormatDecimal(467.5625 - 462.5625, 3, 5), "005.00000");
    EXPECT_EQ(FormatDecimal(-0.0, 3, 5), "000.00000");
    // A zero fraction is dropped entirely.
    EXPECT_EQ(PlainNumberText(400.0), "400");
    EXPECT_EQ(PlainNumberText(489.995), "489.995");
}

} // namespace
} // namespace krv
