/*
 * Tests the conversions between typed frequency text, the digit strings held in the image and the
 * texts shown to the user. It also covers band limit parsing, step lists, and the checks that snap
 * receive and transmit frequencies onto a channel grid and clamp them to app.limits. Each result
 * pairs a value with a FrequencyWarning: NotNumeric for unreadable digits, OutOfBand where a value
 * was clamped. The cases rely on fixture limits of 400 to 489.995 MHz unless a test changes them.
 */
#include "codeplug/frequency.h"

#include "codeplug/conversion_fixture.h"
#include "codeplug/number_text.h"

#include <gtest/gtest.h>

namespace krv {
namespace {

using test::ConversionFixture;

// Combines a gtest fixture with ConversionFixture so each test reaches app.limits, app.texts and
// app.BandCode.
class Frequency : public ::testing::Test, public ConversionFixture {};

// Typed MHz becomes nine digits: four integer digits padded with zeros, then five decimals ("462"
// gives "046200000"). A sixth decimal or more is rounded into the fifth. Empty, non-numeric or
// negative text gives "".
TEST(FrequencyDigits, FromTypedText) {
    struct Case {
        const char* text;
        const char* digits;
    };
    for (const Case& c : {Case{"462.5625", "046256250"}, Case{"462", "046200000"},
                          Case{"5", "000500000"}, Case{"446.00625", "044600625"},
                          Case{"462.562549", "046256255"}, // beyond five decimals: rounded
                          Case{"4625", "0462"}, // four characters without a point: kept short
                          Case{"", ""}, Case{"abc", ""}, Case{"-1.5", ""}})
        EXPECT_EQ(FrequencyToDigits(c.text), c.digits) << c.text;
}

// A frequency is shown with three integer digits, dropping the first stored digit, while an offset
// loses its leading zeros. All-F or empty digits show no frequency and a zero offset, and neither
// raises a warning.
TEST_F(Frequency, DigitsToDisplay) {
    struct Case {
        const char* digits;
        const char* frequency;
        const char* offset;
    };
    for (const Case& c :
         {Case{"046256250", "462.56250", "462.56250"}, Case{"000500000", "005.00000", "5.00000"},
          Case{"044600625", "446.00625", "446.00625"}, Case{"000000000", "000.00000", "0.00000"},
          Case{"FFFFFFFFF", "", "0.00000"}, Case{"", "", "0.00000"}}) {
        const auto frequency = DigitsToFrequency(c.digits, app.limits);
        const auto offset = DigitsToOffset(c.digits);
        EXPECT_EQ(frequency.value, c.frequency) << c.digits;
        EXPECT_EQ(offset.value, c.offset) << c.digits;
        EXPECT_EQ(frequency.warning, FrequencyWarning::None) << c.digits;
        EXPECT_EQ(offset.warning, FrequencyWarning::None) << c.digits;
    }
}

// Unreadable digits fall back to rxLow, shown as "136.5" without padding, and to a zero offset.
// Both are flagged NotNumeric.
TEST_F(Frequency, NonNumericDigitsAreWarnedOfAndReplaced) {
    app.limits.rxLow = 136.5;
    const auto frequency = DigitsToFrequency("04625A250", app.limits);
    const auto offset = DigitsToOffset("0005 0000");
    EXPECT_EQ(frequency.value, "136.5");
    EXPECT_EQ(offset.value, "0.00000");
    EXPECT_EQ(frequency.warning, FrequencyWarning::NotNumeric);
    EXPECT_EQ(offset.warning, FrequencyWarning::NotNumeric);
}

TEST_F(Frequency, WarningsAreWordedForTheUser) {
    EXPECT_EQ(FrequencyWarningText(FrequencyWarning::NotNumeric, app.texts), "Not IsNumeric");
    EXPECT_EQ(FrequencyWarningText(FrequencyWarning::OutOfBand, app.texts), kOutOfBand);
    EXPECT_EQ(FrequencyWarningText(FrequencyWarning::None, app.texts), "");
}

// Both "Rx(low - high...)" and "Tx(...)" groups are required, and the "MHz" suffix may be left
// out. Text is rejected when a group is missing, the dash lacks surrounding blanks, a bound is not
// a number, or low exceeds high.
TEST(BandLimits, FromDescription) {
    const auto limits = BandLimitsFromText("Rx(136 - 174 MHz) Tx(400 - 469.9950 MHz)");
    ASSERT_TRUE(limits);
    EXPECT_EQ(limits->rxLow, 136);
    EXPECT_EQ(limits->rxHigh, 174);
    EXPECT_EQ(limits->txLow, 400);
    EXPECT_EQ(limits->txHigh, 469.995);
    EXPECT_EQ(BandLimitsFromText("Rx(400 - 489.995) Tx(400 - 489.995)")->rxHigh, 489.995);
    for (const char* bad : {"", "Rx(400 - 489.995 MHz)", "Rx(400 - 489.995 MHz) Tx(400-489 MHz)",
                            "Rx(abc - 489.995 MHz) Tx(400 - 489.995 MHz)",
                            "Rx(489.995 - 400 MHz) Tx(400 - 489.995 MHz)"})
        EXPECT_FALSE(BandLimitsFromText(bad)) << bad;
}

// Bands 2 and 7 get ten steps starting at 2.5K; bands 1, 8 and 49 get nine starting at 5K.
TEST(StepList, FirstEntryDependsOnBand) {
    for (std::int16_t band : {2, 7}) {
        EXPECT_EQ(StepList(band).size(), 10u);
        EXPECT_EQ(StepList(band).front(), "2.5K");
    }
    for (std::int16_t band : {1, 8, 49}) {
        EXPECT_EQ(StepList(band).size(), 9u);
        EXPECT_EQ(StepList(band).front(), "5K");
    }
    EXPECT_EQ(StepList(49).back(), "50K");
}

// A value on the 5 kHz, 6.25 kHz or 8.33 kHz grid of the band is kept. Other values are moved down
// onto 5 kHz, or 2.5 kHz in band 2. Values outside 400..489.995 are clamped to the nearer limit
// and flagged OutOfBand.
TEST_F(Frequency, CheckRxSnapsToTheGridAndClampsToTheLimits) {
    struct Case {
        std::int16_t band;
        double mhz;
        const char* result;
        bool warned;
    };
    for (const Case& c : {
             Case{49, 462.5612, "462.56000", false},  // off every grid: down onto 5 kHz
             Case{49, 462.55625, "462.55625", false}, // on the 6.25 kHz grid
             Case{49, 446.00625, "446.00625", false}, // the same, with a binary fraction
             Case{49, 462.50833, "462.50833", false}, // first 8.33 kHz point
             Case{49, 462.51666, "462.51666", false}, // second 8.33 kHz point
             Case{49, 462.52499, "462.52500", false}, // third: the 25 kHz boundary
             Case{49, 462.5025, "462.50000", false},  // 2.5 kHz is off the 5 kHz grid
             Case{2, 462.5025, "462.50250", false},   // but on the grid of band 2
             Case{2, 462.5012, "462.50000", false},
             Case{49, 400, "400.00000", false},
             Case{49, 489.995, "489.99500", false},
             Case{49, 390, "400.00000", true},
             Case{49, 500, "489.99500", true},
         }) {
        const auto checked = CheckRxFrequency(c.mhz, app.limits, c.band);
        // FormatDecimal(value, 3, 5) pads to three integer digits and five decimals, as in
        // "400.00000".
        EXPECT_EQ(FormatDecimal(checked.value, 3, 5), c.result) << c.mhz << " in band " << c.band;
        EXPECT_EQ(checked.warning, c.warned ? FrequencyWarning::OutOfBand : FrequencyWarning::None)
            << c.mhz;
    }
}

// Transmit checks clamp to the transmit limits 450..470, while 440 still passes the receive check.
TEST_F(Frequency, TransmitChecksUseTheTransmitLimits) {
    app.limits.txLow = 450;
    app.limits.txHigh = 470;
    const std::int16_t band = app.BandCode;
    EXPECT_EQ(CheckTxFrequency(440, app.limits, band).value, 450);
    EXPECT_EQ(CheckTxFrequency(480, app.limits, band).value, 470);
    EXPECT_EQ(CheckTxFrequency(480, app.limits, band).warning, FrequencyWarning::OutOfBand);
    EXPECT_EQ(CheckRxFrequency(440, app.limits, band).value, 440);
    EXPECT_EQ(CheckRxFrequency(440, app.limits, band).warning, FrequencyWarning::None);
    // The grid starts at the transmit low limit.
    EXPECT_EQ(FormatDecimal(CheckTxFrequency(450.0030, app.limits, band).value, 3, 5), "450.00000");
}

// Surrounding blanks are trimmed. With txLow raised to 450, "440" passes as receive but is clamped
// for transmit. Unreadable or empty text gives the low limit of each direction and counts as
// OutOfBand.
TEST_F(Frequency, TypedTexts) {
    app.limits.txLow = 450;
    struct Case {
        const char* text;
        const char* rx;
        const char* tx;
        bool rxWarned;
        bool txWarned;
    };
    for (const Case& c : {Case{"462.5612", "462.56000", "462.56000", false, false},
                          Case{" 462.5 ", "462.50000", "462.50000", false, false},
                          Case{"440", "440.00000", "450.00000", false, true},
                          Case{"500", "489.99500", "489.99500", true, true},
                          Case{"abc", "400.00000", "450.00000", true, true},
                          Case{"", "400.00000", "450.00000", true, true}}) {
        const auto rx = RxFrequencyText(c.text, app.limits, app.BandCode);
        const auto tx = TxFrequencyText(c.text, app.limits, app.BandCode);
        EXPECT_EQ(rx.value, c.rx) << c.text;
        EXPECT_EQ(tx.value, c.tx) << c.text;
        EXPECT_EQ(rx.warning == FrequencyWarning::OutOfBand, c.rxWarned) << c.text;
        EXPECT_EQ(tx.warning == FrequencyWarning::OutOfBand, c.txWarned) << c.text;
    }
}

// The transmit frequency, receive plus or minus the offset, is checked as a transmit value, and
// the result is its distance from the receive frequency. Direction 2 with 50 reaches 512.5625,
// clamped to 489.995, giving 27.4325. Direction 1 with 70 reaches 392.5625, clamped to 400, giving
// 62.5625. An offset of 0.0012 lands off every grid and snaps down to 462.560, which is 2.5 kHz
// below the receive frequency, hence -0.0025. Unreadable input gives zero with no warning.
TEST_F(Frequency, OffsetFollowsTheCheckedTransmitFrequency) {
    struct Case {
        const char* offset;
        const char* rx;
        int direction;
        const char* result;
        bool warned;
    };
    for (const Case& c : {
             Case{"5", "462.5625", 0, "005.00000", false},
             Case{"5", "462.5625", 2, "005.00000", false},
             Case{"5", "462.5625", 1, "005.00000", false},
             Case{"50", "462.5625", 2, "027.43250", true},       // clamped to 489.995
             Case{"70", "462.5625", 1, "062.56250", true},       // clamped to 400
             Case{"0.0012", "462.5625", 0, "-000.00250", false}, // snapped below rx
             Case{"5", "446.00625", 0, "005.00000", false},
             Case{"abc", "462.5625", 0, "000.00000", false},
             Case{"5", "abc", 0, "000.00000", false},
         }) {
        const auto offset = TxOffsetText(c.offset, c.rx, c.direction, app.limits, app.BandCode);
        EXPECT_EQ(offset.value, c.result)
            << c.offset << " from " << c.rx << " direction " << c.direction;
        EXPECT_EQ(offset.warning, c.warned ? FrequencyWarning::OutOfBand : FrequencyWarning::None)
            << c.offset;
    }
}

} // namespace
} // namespace krv
