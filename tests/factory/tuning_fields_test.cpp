/*
 * Checks the factory tuning fields. Each position has a field length, English and Chinese labels
 * and a visibility. Boxes take only hexadecimal digits, and a box text converts to and from one
 * byte. ReadTuningFields copies the boxes into a FactoryTestBlock only when every box holds a
 * byte; otherwise it names the first position that does not.
 */
#include "factory/tuning_fields.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace krv::test {
namespace {

TEST(TuningFieldsTest, LabelsAndLengthsFollowThePositions) {
    const struct {
        int position;
        int length;
        const char* english;
        const char* chinese;
    } cases[] = {
        {0, 3, "", ""},
        {1, 3, "", ""},
        {2, 2, "Frequency Adjust", "频率调整"},
        {3, 2, "Higher Power", "大高功率"},
        {9, 2, "Offset frequency of 12.5K", "12.5K频偏"},
        {10, 2, "Microphone Sensitivity", "麦克风灵敏度"},
        {13, 2, "SQL", "SQL"},
        {14, 3, "RSSI", "RSSI"},
        {15, 3, "", ""},
    };
    for (const auto& c : cases) {
        // Positions 0, 1 and 15 have no labels and length 3, as does RSSI at 14, and 13 fields in
        // all are visible.
        EXPECT_EQ(TuningFields()[static_cast<std::size_t>(c.position)].fieldLength, c.length)
            << c.position;
        EXPECT_EQ(TuningLabel(c.position, 1), c.english) << c.position;
        EXPECT_EQ(TuningLabel(c.position, 2), c.chinese) << c.position;
    }
    int visible = 0;
    for (const TuningField& field : TuningFields())
        visible += field.Visible() ? 1 : 0;
    EXPECT_EQ(visible, 13);
}

TEST(TuningFieldsTest, TypedCharacters) {
    const struct {
        char32_t typed;
        TypedCharacter::Action action;
        char taken;
    } cases[] = {
        {U'0', TypedCharacter::kTake, '0'},  {U'9', TypedCharacter::kTake, '9'},
        {U'A', TypedCharacter::kTake, 'A'},  {U'F', TypedCharacter::kTake, 'F'},
        {U'b', TypedCharacter::kTake, 'B'},  {U'f', TypedCharacter::kTake, 'F'},
        {U'g', TypedCharacter::kDiscard, 0}, {U'G', TypedCharacter::kDiscard, 0},
        {U' ', TypedCharacter::kDiscard, 0}, {U'-', TypedCharacter::kDiscard, 0},
        {U'é', TypedCharacter::kDiscard, 0}, {U'频', TypedCharacter::kDiscard, 0},
        {U'\b', TypedCharacter::kPass, 0},
    };
    for (const auto& c : cases) {
        // Hex digits are taken with lower case raised ('b' gives 'B'), the other characters here
        // are dropped, backspace is passed, and moveOn is never set.
        const TypedCharacter result = TuningFieldCharacter(c.typed);
        EXPECT_EQ(result.action, c.action) << static_cast<unsigned>(c.typed);
        EXPECT_FALSE(result.moveOn);
        if (c.action == TypedCharacter::kTake) {
            EXPECT_EQ(result.taken, c.taken);
        }
    }
}

TEST(TuningFieldsTest, BoxTextsAndTheirValues) {
    EXPECT_EQ(TuningFieldText(0x00), "00");
    EXPECT_EQ(TuningFieldText(0x0A), "0A");
    EXPECT_EQ(TuningFieldText(0xFF), "FF");
    const struct {
        const char* text;
        int value; // -1: no byte
    } cases[] = {
        {"00", 0},   {"7", 7}, {"0A", 10}, {"ff", 255}, {"FF", 255}, {"0FF", 255}, {"100", -1},
        {"1FF", -1}, {"", -1}, {"G1", -1}, {" 1", -1},  {"+1", -1},  {"-1", -1},   {"0x1", -1},
    };
    for (const auto& c : cases) {
        // A value is one to three hex digits of either case that fit a byte: '0FF' is 255, while
        // '100' and '1FF' exceed it. Blanks, signs, a 0x prefix and an empty text give no value.
        const auto value = TuningFieldValue(c.text);
        if (c.value < 0) {
            EXPECT_FALSE(value) << c.text;
        } else {
            EXPECT_EQ(value, std::optional<std::uint8_t>(c.value)) << c.text;
        }
    }
}

TEST(TuningFieldsTest, ReadingStopsAtTheFirstBoxWithoutAByte) {
    std::array<std::string, kTuningPositions> texts;
    // Every box holds a byte here, so the read returns nullopt and overwrites the 0x33 fill, with
    // '0FF' giving 0xFF.
    texts.fill("11");
    texts[2] = "A5";
    texts[14] = "0FF";
    FactoryTestBlock block{};
    block.fill(0x33);
    EXPECT_EQ(ReadTuningFields(texts, block), std::nullopt);
    EXPECT_EQ(block[2], 0xA5);
    EXPECT_EQ(block[14], 0xFF);
    EXPECT_EQ(block[15], 0x11);

    const struct {
        int position;
        const char* text;
    } refusals[] = {{5, ""}, {14, "100"}, {14, "1FF"}, {2, "G"}};
    for (const auto& c : refusals) {
        std::array<std::string, kTuningPositions> refused = texts;
        refused[static_cast<std::size_t>(c.position)] = c.text;
        refused[15] = ""; // a later box without a byte is not the one named
        FactoryTestBlock kept{};
        kept.fill(0x44);
        const FactoryTestBlock before = kept;
        // Each refused text makes the read return its position and leave the whole block as it
        // was, so no box is written unless all are.
        EXPECT_EQ(ReadTuningFields(refused, kept), c.position) << c.text;
        EXPECT_EQ(kept, before) << c.text;
    }
}

} // namespace
} // namespace krv::test
