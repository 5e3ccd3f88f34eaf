/*
 * Tests for the digit helpers: swapping E and F with * and # in DTMF codes, single hex digits, the
 * channel number byte, the E repeat notation, and recognition and display of special call codes.
 * The compression cases are worked examples of the notation, in which a digit equal to the
 * character written just before it becomes E.
 */
#include "codeplug/digits.h"

#include <gtest/gtest.h>

#include <string>

namespace krv {
namespace {

// Only E and F change, to * and #; every other digit passes through, so the two functions undo
// each other.
TEST(DtmfNotation, ExchangesStarAndHash) {
    EXPECT_EQ(DtmfToDisplay("12EF"), "12*#");
    EXPECT_EQ(DtmfToStored("12*#"), "12EF");
    EXPECT_EQ(DtmfToDisplay("0123456789ABCD"), "0123456789ABCD");
    EXPECT_EQ(DtmfToStored(DtmfToDisplay("E0F9EF")), "E0F9EF");
    EXPECT_EQ(DtmfToDisplay(""), "");
}

TEST(HexDigits, OneDigitEachWay) {
    const std::string upper = "0123456789ABCDEF";
    const std::string lower = "0123456789abcdef";
    for (int value = 0; value < 16; ++value) {
        EXPECT_EQ(HexDigitChar(static_cast<unsigned>(value)), upper[value]);
        EXPECT_EQ(HexDigitValue(upper[value]), value);
        EXPECT_EQ(HexDigitValue(lower[value]), value);
    }
    // HexDigitChar writes upper case, while HexDigitValue accepts both cases and returns -1 for
    // anything else.
    EXPECT_EQ(HexDigitChar(0x1A), 'A'); // only the low four bits count
    for (const char other : {' ', 'G', 'g', '-', '+', '\0', '\xFF', 'x'})
        EXPECT_EQ(HexDigitValue(other), -1) << static_cast<int>(other);
}

TEST(ChannelNumberByte, HoldsTheNumberMinusOne) {
    struct Case {
        int number;
        std::uint8_t byte;
    };
    // Numbers 1 to 256 are stored as number - 1, 0 and negatives give 0xFF, and the numbers above
    // 256 tested give 0. Reading back maps 0xFF to 0 and the other bytes tested to byte + 1.
    for (const Case& c : {Case{0, 0xFF}, Case{-5, 0xFF}, Case{1, 0}, Case{200, 199}, Case{256, 255},
                          Case{257, 0}, Case{1000, 0}})
        EXPECT_EQ(ChannelNumberToByte(c.number), c.byte) << c.number;
    struct Back {
        std::uint8_t byte;
        int number;
    };
    for (const Back& c : {Back{0xFF, 0}, Back{0, 1}, Back{199, 200}, Back{254, 255}})
        EXPECT_EQ(ByteToChannelNumber(c.byte), c.number) << int(c.byte);
}

// Each digit is compared with the character already written, so in 111 the third 1 follows an E
// and stays. 1234555678 shows a 10-digit code compressing its 6th digit.
TEST(RepeatNotation, Compress) {
    struct Case {
        const char* code;
        const char* compressed;
    };
    for (const Case& c : {
             Case{"11234", "1E234"},
             Case{"111", "1E1"},
             Case{"1", "1"},
             Case{"", ""},
             Case{"1234555678", "12345E5678"},
             Case{"12345556789", "12345556789"}, // 11 digits: the 6th and 7th stay
             Case{"12233445566", "12E3E445E6E"},
         })
        EXPECT_EQ(CompressRepeats(c.code), c.compressed) << c.code;
}

// The previous digit stands in for the character before the first one, so 123 after 1 starts with
// E, while after 2 nothing changes.
TEST(RepeatNotation, CompressAfterPreviousDigit) {
    struct Case {
        const char* code;
        const char* previous;
        const char* compressed;
    };
    for (const Case& c : {
             Case{"123", "X", "123"},
             Case{"123", "1", "E23"},
             Case{"123", "2", "123"},
             Case{"1123", "1", "E123"},
             Case{"", "1", ""},
             Case{"123", "", "123"},                  // no previous digit: nothing is cut off
             Case{"12233445566", "E", "12E3E4E5566"}, // after "E1": the 9th on stay
             Case{"E122334455", "X", "E12E3E4E55"},
         })
        EXPECT_EQ(CompressRepeatsAfter(c.code, c.previous), c.compressed)
            << c.code << " after " << c.previous;
}

// A code is special when it has 11 characters ending in SelfID, or 10 ending in the five-digit own
// ID, or one more character with a single A to F function digit, in either case, in sixth place.
// The own ID also matches in compressed form, compressed after the digit before it: 55123 after 5
// gives E5123.
TEST(SpecialCall, Recognition) {
    struct Case {
        const char* code;
        const char* ownId;
        bool special;
    };
    for (const Case& c : {
             Case{"123456789", "67890", false}, // too short
             Case{"12345SelfID", "", true},     // 11 characters ending SelfID
             Case{"12345ASelfID", "", true},    // 12: function digit A..F
             Case{"12345fSelfID", "", true}, Case{"123459SelfID", "", false},
             Case{"1234SelfID", "", false},
             Case{"1234567890", "67890", true}, // ends with the own ID
             Case{"12345B67890", "67890", true},
             Case{"12345967890", "67890", false},  // no function digit
             Case{"1234567891", "67890", false},   // another ID
             Case{"1234567890", "6789", false},    // own ID must have 5 digits
             Case{"123451E2E3", "11223", true},    // own ID compressed
             Case{"12345E5123", "55123", true},    // compressed after the digit before it
             Case{"12345AB67890", "67890", false}, // 12 characters
         })
        EXPECT_EQ(IsSpecialCallCode(c.code, c.ownId), c.special) << c.code << " / " << c.ownId;
}

TEST(SpecialCall, Display) {
    // E1223SelfID has 11 characters ending in SelfID, so it is special; its digits compress to
    // E12E3 and the SelfID tail is kept.
    EXPECT_EQ(SpecialCallDisplay("E1223SelfID", ""), "E12E3SelfID");
    // Not special: compressed as a code of its own, so an "E1" start keeps its tail.
    EXPECT_EQ(SpecialCallDisplay("E122334455", ""), "E12E3E4E55");
    EXPECT_EQ(SpecialCallDisplay("1122", ""), "1E2E");
}

} // namespace
} // namespace krv
