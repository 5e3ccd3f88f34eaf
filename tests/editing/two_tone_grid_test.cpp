// The 2-Tone code grid without its window: what the cells show, what a typed cell stores, where
// entering a cell and Enter lead.

#include "editing/two_tone_grid.h"

#include "editing_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace krv {
namespace {

using Column = TwoToneGridRules::Column;
// Column 0 holds the row number and has no editor; these three columns are the editable ones.
constexpr Column kFirst = TwoToneGridRules::kFirstToneColumn;
constexpr Column kSecond = TwoToneGridRules::kSecondToneColumn;
constexpr Column kName = TwoToneGridRules::kNameColumn;

using Bytes = std::array<std::uint8_t, 2>;

// Code 3 in use: 1000.0 Hz and 2000.0 Hz, named "ALPHA".
TwoToneCode FullCode() {
    // Tones are stored in tenths of a hertz. Each divider is 600,000 over the tone in hertz: 600
    // for 1000.0 Hz and 300 for 2000.0 Hz.
    TwoToneCode code;
    code.EmptyFlag = 0;
    code.Tone1Divider.SetValue(600);
    code.Tone2Divider.SetValue(300);
    code.Tone1.SetValue(10000);
    code.Tone2.SetValue(20000);
    code.Name.Assign("ALPHA");
    return code;
}

class TwoToneGridTest : public ::testing::Test {
protected:
    TwoToneGridTest() { settings_.Codes[3] = FullCode(); }

    std::string Cell(int row, int column) const { return rules_.CellText({row, column}); }
    const TwoToneCode& Code(int row) const {
        return settings_.Codes[static_cast<std::size_t>(row)];
    }

    test::EditingFixture fixture_;
    TwoToneSettings settings_;
    // Declared after fixture_ and settings_ because members are built in declaration order and the
    // rules take both. Tests change settings_ directly and the cells follow.
    TwoToneGridRules rules_{fixture_.app.texts, settings_};
};

// A code shows only when it is marked in use and its first divider is non-zero. The second tone
// further needs its own divider.
TEST_F(TwoToneGridTest, ShowsNumbersHeadingsAndOnlyCodesWithAFirstTone) {
    EXPECT_EQ(rules_.RowCount(), 32);
    EXPECT_EQ(rules_.ColumnCount(), 4);
    EXPECT_EQ(rules_.Heading(0), "No.");
    EXPECT_EQ(rules_.Heading(kFirst), "First Tone (Hz)");
    EXPECT_EQ(rules_.Heading(kName), "Name");
    EXPECT_EQ(Cell(0, 0), "0");
    EXPECT_EQ(Cell(31, 0), "31");

    EXPECT_EQ(Cell(3, kFirst), "1000.0");
    EXPECT_EQ(Cell(3, kSecond), "2000.0");
    EXPECT_EQ(Cell(3, kName), "ALPHA");
    EXPECT_EQ(Cell(0, kFirst), "321.7"); // new data's code 0
    EXPECT_EQ(Cell(0, kName), "");
    EXPECT_EQ(Cell(1, kFirst), ""); // empty

    // Marked in use but without a first divider, or marked empty with tones: nothing shows.
    settings_.Codes[4] = FullCode();
    settings_.Codes[4].Tone1Divider.SetValue(0);
    settings_.Codes[5] = FullCode();
    settings_.Codes[5].EmptyFlag = 1;
    for (int row : {4, 5})
        for (int column : {kFirst, kSecond, kName})
            EXPECT_EQ(Cell(row, column), "") << row << "/" << column;
    // Without a second divider the second tone is not shown.
    settings_.Codes[3].Tone2Divider.SetValue(0);
    EXPECT_EQ(Cell(3, kSecond), "");
}

// Typed tones are clamped to 288.0–3116.0 Hz and rounded to tenths. The divider is 600,000 over
// the tone, truncated, and both are written high byte first. For "100": tone 2880 = 11·256 + 64,
// and 600,000 / 288 = 2083.3 is kept as 2083 = 8·256 + 35.
TEST_F(TwoToneGridTest, TypedFirstToneIsLimitedAndStoredWithItsDivider) {
    struct Case {
        const char* typed;
        Bytes divider;
        Bytes tone;
        const char* shown;
    };
    const Case cases[] = {
        {"1000", {2, 88}, {39, 16}, "1000.0"},    // divider 600, tone 10000
        {"100", {8, 35}, {11, 64}, "288.0"},      // divider 2083, tone 2880
        {"5000", {0, 192}, {121, 184}, "3116.0"}, // divider 192, tone 31160
        {"928.1", {2, 134}, {36, 65}, "928.1"},   // divider 646, tone 9281
        {"288.04", {8, 35}, {11, 64}, "288.0"},   // tenths rounded, divider truncated
        {"1000.06", {2, 87}, {39, 17}, "1000.1"}, // divider 599, tone 10001
    };
    for (const Case& c : cases) {
        // Each case starts from an empty code holding only a name. Committing a valid first tone
        // marks the code in use and leaves the name in place.
        settings_.Codes[7] = TwoToneCode{};
        settings_.Codes[7].Name.Assign("OLD");
        rules_.Commit({7, kFirst}, c.typed);
        const TwoToneCode& code = Code(7);
        EXPECT_EQ(code.EmptyFlag, 0) << c.typed;
        EXPECT_EQ(code.Tone1Divider.bytes, c.divider) << c.typed;
        EXPECT_EQ(code.Tone1.bytes, c.tone) << c.typed;
        EXPECT_EQ(Cell(7, kFirst), c.shown) << c.typed;
    }
    // What the entry held besides stays, and now shows.
    EXPECT_EQ(Cell(7, kName), "OLD");
}

// A first tone that does not parse resets the whole code to its default state: marked empty, with
// a name of seven blanks. The second tone and name are lost too.
TEST_F(TwoToneGridTest, FirstToneThatIsNoNumberEmptiesTheWholeCode) {
    for (const char* typed : {"", ".", "1.2.3"}) {
        settings_.Codes[3] = FullCode();
        rules_.Commit({3, kFirst}, typed);
        EXPECT_EQ(Code(3), TwoToneCode{}) << '"' << typed << '"';
        EXPECT_EQ(Code(3).EmptyFlag, 1);
        EXPECT_EQ(Code(3).Name.Raw(), "       ");
        for (int column : {kFirst, kSecond, kName})
            EXPECT_EQ(Cell(3, column), "") << typed;
    }
}

// The second tone gets its own divider, 293.6 truncated to 293. Clearing it zeroes both but keeps
// the code in use with its first tone and name.
TEST_F(TwoToneGridTest, SecondToneIsStoredOrClearedAlone) {
    rules_.Commit({3, kSecond}, "2043.8");
    EXPECT_EQ(Code(3).Tone2.Value(), 20438);
    EXPECT_EQ(Code(3).Tone2Divider.Value(), 293); // 600,000 / 2043.8
    EXPECT_EQ(Cell(3, kSecond), "2043.8");

    rules_.Commit({3, kSecond}, "");
    EXPECT_EQ(Code(3).Tone2.Value(), 0);
    EXPECT_EQ(Code(3).Tone2Divider.Value(), 0);
    EXPECT_EQ(Cell(3, kSecond), "");
    EXPECT_EQ(Code(3).EmptyFlag, 0);
    EXPECT_EQ(Cell(3, kFirst), "1000.0");
    EXPECT_EQ(Cell(3, kName), "ALPHA");
}

// The record pads the name with blanks to seven characters and cuts longer text to seven. The cell
// shows it without trailing blanks.
TEST_F(TwoToneGridTest, NameIsStoredWithoutTrailingBlanksAndCutToSeven) {
    rules_.Commit({3, kName}, "AB C  ");
    EXPECT_EQ(Code(3).Name.Raw(), "AB C   ");
    EXPECT_EQ(Cell(3, kName), "AB C");
    rules_.Commit({3, kName}, "LONGNAME9");
    EXPECT_EQ(Code(3).Name.Raw(), "LONGNAM");
}

// Entering the second tone or name of a row with no first tone redirects to that row's first tone.
// Row 3 holds a code; row 1 holds none.
TEST_F(TwoToneGridTest, SecondToneAndNameNeedAFirstTone) {
    struct Case {
        int row;
        int column;
        CellEntry::Kind kind;
    };
    const Case cases[] = {
        {3, kFirst, CellEntry::kEdit},       {3, kSecond, CellEntry::kEdit},
        {3, kName, CellEntry::kEdit},        {1, kFirst, CellEntry::kEdit},
        {1, kSecond, CellEntry::kElsewhere}, {1, kName, CellEntry::kElsewhere},
    };
    for (const Case& c : cases) {
        const CellEntry entry = rules_.Entering({c.row, c.column});
        EXPECT_EQ(entry.kind, c.kind) << c.row << "/" << c.column;
        if (c.kind == CellEntry::kElsewhere) {
            EXPECT_EQ(entry.elsewhere, (GridCell{c.row, kFirst}));
        }
    }
}

// From the first tone, empty text leads to the next row, while any text, even "x", leads to the
// second tone. The second tone always leads to the name, and the name to the next row. Row 31
// wraps to row 0.
TEST_F(TwoToneGridTest, EnterMovesRightOrToTheNextRowWrappingAtTheEnd) {
    struct Case {
        GridCell from;
        const char* text;
        GridCell to;
    };
    const Case cases[] = {
        {{0, kFirst}, "", {1, kFirst}},      {{31, kFirst}, "", {0, kFirst}},
        {{5, kFirst}, "1000", {5, kSecond}}, {{5, kFirst}, "x", {5, kSecond}},
        {{5, kSecond}, "", {5, kName}},      {{5, kSecond}, "900", {5, kName}},
        {{5, kName}, "AB", {6, kFirst}},     {{31, kName}, "", {0, kFirst}},
    };
    for (const Case& c : cases) {
        const EnterMove move = rules_.AfterEnter(c.from, c.text);
        EXPECT_EQ(move.kind, EnterMove::kToCell);
        EXPECT_EQ(move.cell, c.to) << c.from.row << "/" << c.from.column << " " << c.text;
    }
}

// Tone cells take six characters, enough for "3116.0", accepting '.' and refusing letters. Names
// take seven, refuse '~' and keep lower case as typed.
TEST_F(TwoToneGridTest, EditorsTakeTonesAndNamesByTheirCharacters) {
    const CellEditor tone = rules_.EditorOf({0, kSecond});
    EXPECT_EQ(tone.kind, CellEditor::kText);
    EXPECT_EQ(tone.maxLength, 6);
    EXPECT_EQ(tone.characters(U'.').action, TypedCharacter::kTake);
    EXPECT_EQ(tone.characters(U'a').action, TypedCharacter::kDiscard);
    const CellEditor name = rules_.EditorOf({0, kName});
    EXPECT_EQ(name.maxLength, 7);
    EXPECT_EQ(name.characters(U'~').action, TypedCharacter::kDiscard);
    EXPECT_EQ(name.characters(U'a').taken, 'a');
    EXPECT_EQ(rules_.EditorOf({0, 0}).kind, CellEditor::kNone);
}

} // namespace
} // namespace krv
