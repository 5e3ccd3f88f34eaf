// The 5-Tone editor's rules without its window: the standards table and its texts, the readable
// forms of special calls, the code list grid, the own ID rewrite, the settings lists, the info
// code checks and the special call composition.

#include "codeplug/digits.h"
#include "editing/five_tone_codes.h"
#include "editing/five_tone_grid.h"
#include "editing/five_tone_lists.h"
#include "editing/five_tone_special.h"
#include "editing/five_tone_standards.h"

#include "editing_fixture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace krv {
namespace {

// Splits on CR LF only. Every line, the last one included, must end in CR LF, or the text after
// the final CR LF is dropped and the check below fails. For example, "a\r\nb\r\n" gives {"a",
// "b"}, while "a\r\nb" gives {"a"} and leaves start at 3 instead of 4.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "every line ends in CR LF";
    return lines;
}

// Builds a code marked in use (EmptyFlag 0). The count defaults to the digits' length. Passing a
// count makes DigitCount differ from the stored text: InUse("12", 4) counts two digits that are
// not in Digits.
FiveToneCode InUse(const std::string& digits, int count = -1) {
    FiveToneCode code;
    code.EmptyFlag = 0;
    code.Digits.Assign(digits);
    code.DigitCount = static_cast<std::uint8_t>(count < 0 ? digits.size() : count);
    return code;
}

class FiveToneStandardsTest : public ::testing::Test {
protected:
    std::vector<std::string> TextOf(const char* name) const {
        return Lines(FiveToneStandardText(fixture_.app.texts, name));
    }
    // Loads the shipped English texts, so the standard tables and list entries below are built
    // from that file.
    test::EditingFixture fixture_;
};

TEST_F(FiveToneStandardsTest, DurationsFollowTheStandard) {
    const std::pair<const char*, int> cases[] = {{"CCIR1", 100}, {"EEA", 40},   {"MODAT", 40},
                                                 {"ZVEI1", 70},  {"CCITT", 70}, {"PCCIR", 100}};
    // Each standard is paired with its expected default tone duration in milliseconds.
    for (const auto& [name, ms] : cases)
        EXPECT_EQ(DefaultDurationOf(name), ms) << name;
    // The grid test relies on this index: after choosing "EEA", a code's Standard holds 9.
    ASSERT_EQ(FiveToneStandardNames().size(), 14u);
    EXPECT_EQ(FiveToneStandardNames()[9], "EEA");
}

TEST_F(FiveToneStandardsTest, TextsLayOutTheTable) {
    const auto zvei1 = TextOf("ZVEI1");
    const auto zvei2 = TextOf("ZVEI2");
    EXPECT_EQ(zvei1.size(), 21u);
    EXPECT_EQ(zvei2.size(), 20u);
    EXPECT_EQ(zvei1[0], "ZVEI1");
    EXPECT_EQ(zvei1[1], "Digit Frequency(Hz)");
    EXPECT_EQ(zvei1[2], "0 2400");
    EXPECT_EQ(zvei1[19], "Group Tone A");
    EXPECT_EQ(zvei1[20], "Repeat Tone E");

    const auto zvei3 = TextOf("ZVEI3");
    // ZVEI3 gives digits B, C, D and F no frequency, so their line is the digit followed by one
    // space. E still carries 2400.
    for (const int digit : {11, 12, 13, 15})
        EXPECT_EQ(zvei3[2 + digit], std::string(1, "0123456789ABCDEF"[digit]) + " ");
    EXPECT_EQ(zvei3[2 + 14], "E 2400");
    // A digit with two frequencies shows both, joined by a slash.
    EXPECT_EQ(TextOf("DZVEI")[2 + 10], "A 825/885");
    const auto ccitt = TextOf("CCITT");
    EXPECT_EQ(ccitt[2 + 15], "F 0.0");
    EXPECT_EQ(ccitt[18], "Tone Duration(ms) 70");
    // An unknown standard still gives the name and header lines, but no digit rows.
    EXPECT_EQ(TextOf("NOSUCH").size(), 2u);
}

TEST(FiveToneCodesTest, Mid5ToneNoEResolvesRepeatsFromTheText) {
    // start is 1-based, and an E becomes the digit before it. "1E345" gives "11345". A leading E
    // stays as it is. In "12EE", the second E follows an E and also stays. With start 3 on
    // "E1E2345E", the E at position 3 looks back to the "1" before the window and yields "12345".
    // A length past the end is clipped: "123" from 2 gives "23".
    const std::tuple<const char*, int, int, const char*> cases[] = {
        {"1E345", 1, 5, "11345"}, {"E1", 1, 2, "E1"},          {"1E1", 1, 3, "111"},
        {"12EE", 1, 4, "122E"},   {"E1E2345E", 3, 5, "12345"}, {"123", 2, 5, "23"}};
    for (const auto& [text, start, length, result] : cases)
        EXPECT_EQ(Mid5ToneNoE(text, start, length), result) << text;
}

TEST(FiveToneCodesTest, SpecialCallsShowTheirReadableForm) {
    struct Case {
        FiveToneCode code;
        ShownCode::Type type;
        const char* shown;
        const char* message;
    };
    // The own ID is "67890". The data call shows the digits after "E1" up to the next E, and the
    // rest becomes the message. Its E resolves as a repeat, as in Mid5ToneNoE. ANI codes drop what
    // follows the first five digits or the "A". The PTT ID "E6…" shows nothing. Plain codes show
    // exactly DigitCount characters: a count of 7 pads "1E234" with E, and a count of 3 cuts it to
    // "1E2".
    const Case cases[] = {
        {InUse("E123456E4142"), ShownCode::kDataCall, "23456", "AB"},
        {InUse("E1E2345E"), ShownCode::kDataCall, "12345", ""},
        {InUse("12345A67890"), ShownCode::kAni, "12345A", ""},
        {InUse("1234567890"), ShownCode::kAni, "12345", ""},
        {InUse("E667890"), ShownCode::kPttId, "", ""},
        {InUse("1E234", 7), ShownCode::kPlain, "1E234EE", ""},
        {InUse("1E234", 3), ShownCode::kPlain, "1E2", ""},
    };
    for (const Case& c : cases) {
        const ShownCode shown = ShowCode(c.code, "67890");
        EXPECT_EQ(shown.type, c.type) << c.code.Digits.Raw();
        EXPECT_EQ(shown.code, c.shown) << c.code.Digits.Raw();
        EXPECT_EQ(shown.message, c.message) << c.code.Digits.Raw();
    }
}

TEST(FiveToneCodesTest, OwnIdChangeRewritesListAndPttIdCodes) {
    FiveToneSettings settings;
    settings.Codes[0] = InUse("12345A67890");
    settings.Codes[1] = InUse("E667890");
    settings.Codes[2] = InUse("55555");
    settings.Codes[3] = InUse("E267890");
    settings.PttIdBeginCode = InUse("E667890");
    settings.PttIdEndCode = InUse("1234567890");
    // Replacing the old ID 67890 with 11111 touches the ANI code, both "E6"/"E2" codes and both
    // PTT ID boxes. A plain code like 55555 is left as it is.
    RewriteCodesForOwnId(settings, "67890", "11111");
    EXPECT_EQ(settings.Codes[0].Digits.Stripped(), "12345A11111");
    EXPECT_EQ(settings.Codes[1].Digits.Stripped(), "E611111");
    EXPECT_EQ(settings.Codes[2].Digits.Stripped(), "55555");
    EXPECT_EQ(settings.Codes[3].Digits.Stripped(), "E211111");
    EXPECT_EQ(settings.PttIdBeginCode.Digits.Stripped(), "E611111");
    EXPECT_EQ(settings.PttIdEndCode.Digits.Stripped(), "1234511111");
}

TEST(FiveToneCodesTest, StoringTheListPutsTheOwnIdIntoSpecialCalls) {
    FiveToneSettings settings;
    // This is the editor's form, with the placeholder "SelfID" standing where the own ID goes.
    // Storing swaps in the real ID, so the count drops from 12 (6 + 6) to 11 (6 + 5).
    settings.Codes[0] = InUse("12345ASelfID", 12);
    settings.Codes[1] = InUse("E6SelfID", 8);
    settings.Codes[2] = InUse("12", 4); // stored as the radio sends it: 12EE
    settings.Codes[3].Standard = 5;     // empty: stored as the list shows it
    settings.Codes[3].ToneTime = 4;
    settings.Codes[3].Name.Assign("X");
    // Storing also resets the empty entry: Standard goes to 0, ToneTime to 7 and the name is
    // blanked, whatever was there.
    StoreFiveToneCodes(settings, "67890");
    EXPECT_EQ(settings.Codes[0].Digits.Stripped(), SpecialCallDisplay("12345A67890", "67890"));
    EXPECT_EQ(settings.Codes[0].DigitCount, 11);
    EXPECT_EQ(settings.Codes[1].Digits.Stripped(), SpecialCallDisplay("E667890", "67890"));
    EXPECT_EQ(settings.Codes[1].DigitCount, 7);
    EXPECT_EQ(settings.Codes[2].Digits.Stripped(), CompressRepeatsAfter("12EE", "X"));
    EXPECT_EQ(settings.Codes[2].DigitCount, 4);
    EXPECT_EQ(settings.Codes[3].Standard, 0);
    EXPECT_EQ(settings.Codes[3].ToneTime, 7);
    EXPECT_EQ(settings.Codes[3].Name.Stripped(), "");
    EXPECT_EQ(settings.Codes[3].EmptyFlag, 1);
}

TEST(FiveToneCodesTest, PttIdCodeBoxesShowTheCountedDigits) {
    // The box pads the counted length with E, so 2 digits counted as 4 show "12EE".
    FiveToneCode code = InUse("12", 4);
    EXPECT_EQ(ShowPttIdCode(code), "12EE");
    // With a count of 41 and Standard 14, ShowPttIdCode clears both fields to zero on the code it
    // is given, and the box shows nothing.
    code.DigitCount = 41;
    code.Standard = 14;
    EXPECT_EQ(ShowPttIdCode(code), "");
    EXPECT_EQ(code.DigitCount, 0);
    EXPECT_EQ(code.Standard, 0);
}

// Fills InfoCodes from index 0 in the given order and takes DigitCount from each text's length.
// All later entries keep their defaults, which are function 0 with empty digits.
FiveToneSettings WithInfoCodes(std::vector<std::pair<int, const char*>> codes) {
    FiveToneSettings settings;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        settings.InfoCodes[i].DecodeFunction = static_cast<std::uint8_t>(codes[i].first);
        settings.InfoCodes[i].Digits.Assign(codes[i].second);
        settings.InfoCodes[i].DigitCount =
            static_cast<std::uint8_t>(std::string(codes[i].second).size());
    }
    return settings;
}

TEST(FiveToneCodesTest, KillStunWakeCheck) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, const char*>> codes;
        bool missingWake;
        bool conflict;
    };
    // The outcomes below follow from these mixes. A function-3 code with no function-5 code sets
    // missingWake. Equal digits for 3 and 5 conflict. An empty function-3 code conflicts with the
    // default function-0 entries, because their digits are empty too. In "both", a function-4 code
    // equal to a function-1 code conflicts and there is no function 5. Equal digits between
    // functions 1 and 2 alone raise nothing.
    const Case cases[] = {
        {"kill without wake", {{3, "111"}}, true, false},
        {"wake equals kill", {{3, "123"}, {4, "456"}, {5, "123"}}, false, true},
        {"empty kill against empty function 0", {{3, ""}, {5, "789"}}, false, true},
        {"accepted", {{3, "123"}, {4, "456"}, {5, "789"}}, false, false},
        {"both", {{4, "456"}, {1, "456"}}, true, true},
        {"no kill, stun or wake", {{1, "1"}, {2, "1"}}, false, false},
    };
    for (const Case& c : cases) {
        const KillStunWakeCheck check = CheckKillStunWake(WithInfoCodes(c.codes));
        EXPECT_EQ(check.missingWake, c.missingWake) << c.name;
        EXPECT_EQ(check.conflict, c.conflict) << c.name;
    }
}

TEST(FiveToneListsTest, DecodeFunctionsSetResponseAndName) {
    // A chosen response of -1 means none. Function 0 leaves the response open and disables the
    // name. Function 1 offers only two responses and preselects the first. Functions 2 to 5 fix
    // the response and disable it. Function 6 disables both the response and the name.
    const std::tuple<int, int, int, bool, bool> cases[] = {
        // function, response count, response chosen, response enabled, name enabled
        {0, 3, -1, true, false}, {1, 2, 0, true, true},  {2, 3, 0, false, true},
        {3, 3, 2, false, true},  {4, 3, 2, false, true}, {5, 3, 2, false, true},
        {6, 3, 0, false, false}};
    for (const auto& [function, count, response, responseOn, nameOn] : cases) {
        const InfoFunctionEffect effect = EffectOfFunction(function);
        EXPECT_EQ(effect.responseCount, count) << function;
        EXPECT_EQ(effect.response, response) << function;
        EXPECT_EQ(effect.responseEnabled, responseOn) << function;
        EXPECT_EQ(effect.nameEnabled, nameOn) << function;
    }
}

class FiveToneHeaderTest : public ::testing::Test {
protected:
    // Throws for an unknown list name, so a misspelt name fails the test instead of reading a
    // wrong list.
    const FiveToneList& List(const char* name) {
        for (const FiveToneList& list : lists_)
            if (std::string(list.name) == name)
                return list;
        throw std::runtime_error(name);
    }
    std::string Shown(const char* name) {
        const FiveToneList& list = List(name);
        const int position = list.shown(settings_);
        return position < 0 ? "<none>" : list.items[static_cast<std::size_t>(position)];
    }
    test::EditingFixture fixture_;
    std::vector<FiveToneList> lists_ = FiveToneHeaderLists(fixture_.app.texts);
    FiveToneSettings settings_;
};

TEST_F(FiveToneHeaderTest, StoredValuesShowAndCorrect) {
    // PauseDigit 14 shows "Off" and disables the pause time. Choosing entry 1 stores 11.
    settings_.PauseDigit = 14;
    EXPECT_EQ(Shown("cboPauseDigit"), "Off");
    EXPECT_FALSE(PauseTimeEnabled(List("cboPauseDigit").shown(settings_)));
    List("cboPauseDigit").store(settings_, 1);
    EXPECT_EQ(settings_.PauseDigit, 11);
    EXPECT_TRUE(PauseTimeEnabled(1));

    // Values that are neither listed nor stored become "Off". Here 3 is rewritten to 0 while
    // showing, and 90 is not.
    settings_.Setting60309 = 3;
    EXPECT_EQ(Shown("cboSetting60309"), "Off");
    EXPECT_EQ(settings_.Setting60309, 0);
    settings_.Setting60309 = 40;
    EXPECT_EQ(Shown("cboSetting60309"), "40");
    // Choosing entry 36 stores 40, the value that entry shows.
    List("cboSetting60309").store(settings_, 36);
    EXPECT_EQ(settings_.Setting60309, 40);
    settings_.Setting60309 = 90;
    EXPECT_EQ(Shown("cboSetting60309"), "Off");

    // The tone time list shows the stored value times ten: 7 shows as "70". A stored 0 is
    // corrected to 7. A value of 12 matches no entry, and neither does Standard 20.
    settings_.ToneTime = 0;
    EXPECT_EQ(Shown("cboToneTime"), "70");
    EXPECT_EQ(settings_.ToneTime, 7);
    settings_.ToneTime = 12;
    EXPECT_EQ(Shown("cboToneTime"), "<none>");
    settings_.Standard = 20;
    EXPECT_EQ(Shown("cboStandard"), "<none>");

    settings_.Setting60081 = 0;
    // Setting60081 shows "10" for 0, Setting60307 shows tenths (25 gives "2.5"), and PauseTime
    // shows tens (3 gives "30").
    EXPECT_EQ(Shown("cboSetting60081"), "10");
    settings_.Setting60307 = 25;
    EXPECT_EQ(Shown("cboSetting60307"), "2.5");
    settings_.PauseTime = 3;
    EXPECT_EQ(Shown("cboPauseTime"), "30");
    // A decode time of 250 maps to the "0" entry, and 2 maps to "20".
    EXPECT_EQ(DecodeTimeItems()[static_cast<std::size_t>(ShownDecodeTime(250))], "0");
    EXPECT_EQ(DecodeTimeItems()[static_cast<std::size_t>(ShownDecodeTime(2))], "20");
}

class FiveToneGridTest : public ::testing::Test {
protected:
    // Row 1 is an ANI call, row 2 a PTT ID and row 3 a plain code. Row 6 is in use but has no
    // digits. All other rows stay empty.
    FiveToneGridTest() {
        rules_.SetOwnId("67890");
        settings_.Codes[1] = InUse("12345A67890");
        settings_.Codes[2] = InUse("E667890");
        settings_.Codes[3] = InUse("55555");
        settings_.Codes[6] = InUse("");
    }
    std::string Cell(int row, int column) const { return rules_.CellText({row, column}); }

    test::EditingFixture fixture_;
    FiveToneSettings settings_;
    // Declared after fixture_ and settings_, so the texts and settings it binds to are already
    // built when it is constructed.
    FiveToneGridRules rules_{fixture_.app.texts, settings_};
};

TEST_F(FiveToneGridTest, TypedCodesFillAndEmptyTheEntry) {
    // Committing typed digits stores their count and marks the entry in use. Committing empty text
    // marks it empty again and sets the count to 0.
    rules_.Commit({4, FiveToneGridRules::kCodeColumn}, "12345");
    EXPECT_EQ(settings_.Codes[4].DigitCount, 5);
    EXPECT_EQ(settings_.Codes[4].EmptyFlag, 0);
    rules_.Commit({4, FiveToneGridRules::kCodeColumn}, "");
    EXPECT_EQ(settings_.Codes[4].DigitCount, 0);
    EXPECT_EQ(settings_.Codes[4].EmptyFlag, 1);
}

TEST_F(FiveToneGridTest, ChoosingAStandardSetsTheDuration) {
    // Choosing a standard stores its index in the names list (EEA is 9). It also stores that
    // standard's default duration in tenths (40 ms gives 4), and the duration cell then shows it.
    EXPECT_TRUE(rules_.Chosen({3, FiveToneGridRules::kStandardColumn}, "EEA"));
    EXPECT_EQ(Cell(3, FiveToneGridRules::kDurationColumn), "40");
    EXPECT_EQ(settings_.Codes[3].Standard, 9);
    EXPECT_EQ(settings_.Codes[3].ToneTime, 4);
}

TEST_F(FiveToneGridTest, CellsShowEntriesAndSpecialCalls) {
    // Row 0 was never set, so it shows the default standard and duration.
    EXPECT_EQ(Cell(0, FiveToneGridRules::kStandardColumn), "ZVEI1");
    EXPECT_EQ(Cell(0, FiveToneGridRules::kDurationColumn), "70");
    EXPECT_EQ(Cell(1, FiveToneGridRules::kTypeColumn), "ANI");
    EXPECT_EQ(Cell(1, FiveToneGridRules::kCodeColumn), "12345A");
    EXPECT_EQ(Cell(2, FiveToneGridRules::kTypeColumn), "PTTID");
    EXPECT_EQ(Cell(2, FiveToneGridRules::kCodeColumn), "");
    settings_.Codes[5] = InUse("E123456E4142");
    EXPECT_EQ(Cell(5, FiveToneGridRules::kTypeColumn), "Data Call");
    // A data call's code cell shows the call digits, padding spaces, then "Msg:" and the message.
    EXPECT_EQ(Cell(5, FiveToneGridRules::kCodeColumn), "23456        Msg:AB");
    settings_.Codes[7] = InUse("1");
    settings_.Codes[7].ToneTime = 11;
    settings_.Codes[7].Standard = 30;
    // ToneTime 11 and Standard 30 have no list entries. Preparing the grid resets the tone time to
    // 7, and the standard shows as ZVEI1.
    rules_.PrepareShowing();
    EXPECT_EQ(Cell(7, FiveToneGridRules::kDurationColumn), "70");
    EXPECT_EQ(settings_.Codes[7].ToneTime, 7);
    EXPECT_EQ(Cell(7, FiveToneGridRules::kStandardColumn), "ZVEI1");
}

TEST_F(FiveToneGridTest, EnteringCellsFollowsTheCode) {
    using C = FiveToneGridRules::Column;
    // Whether a cell opens an editor depends on the row's code. Empty rows and rows in use without
    // digits open none. An ANI call's code cell opens none, since it is composed, but its name
    // cell is editable. A plain code is editable in its code and duration cells.
    const std::tuple<int, C, CellEntry::Kind> cases[] = {
        {0, C::kStandardColumn, CellEntry::kNoEditor}, // empty code
        {6, C::kNameColumn, CellEntry::kNoEditor},     // in use without digits
        {2, C::kNameColumn, CellEntry::kEdit},         // a PTT ID
        {3, C::kDurationColumn, CellEntry::kEdit},
        {1, C::kCodeColumn, CellEntry::kNoEditor}, // an ANI call
        {1, C::kNameColumn, CellEntry::kEdit},
        {3, C::kCodeColumn, CellEntry::kEdit},
    };
    for (const auto& [row, column, kind] : cases)
        EXPECT_EQ(rules_.Entering({row, column}).kind, kind) << row << "/" << column;

    // Resetting a special call blanks its type and code cells but keeps the entry marked in use.
    rules_.ResetSpecialCall(1);
    EXPECT_EQ(Cell(1, FiveToneGridRules::kTypeColumn), "");
    EXPECT_EQ(Cell(1, FiveToneGridRules::kCodeColumn), "");
    EXPECT_EQ(settings_.Codes[1].EmptyFlag, 0);
}

TEST_F(FiveToneGridTest, EnterMovesAndWraps) {
    using C = FiveToneGridRules::Column;
    // Enter on a code cell with digits moves to the same row's standard cell, and the standard
    // cell moves on to the duration cell. A name cell moves to the next row's type cell. Row 99
    // wraps back to row 0's code cell, both from an empty code cell and from a duration cell.
    const std::tuple<int, C, const char*, GridCell> cases[] = {
        {99, C::kCodeColumn, "", {0, C::kCodeColumn}},
        {5, C::kCodeColumn, "12", {5, C::kStandardColumn}},
        {5, C::kStandardColumn, "EEA", {5, C::kDurationColumn}},
        {99, C::kDurationColumn, "70", {0, C::kCodeColumn}},
        {5, C::kNameColumn, "A", {6, C::kTypeColumn}},
    };
    for (const auto& [row, column, text, to] : cases) {
        const EnterMove move = rules_.AfterEnter({row, column}, text);
        EXPECT_EQ(move.kind, EnterMove::kToCell);
        EXPECT_EQ(move.cell, to) << row << "/" << column;
    }
}

TEST(FiveToneSpecialTest, ComposedCalls) {
    // A data call is "E1", the ID, "E", then the message digits. An ANI call is the ID, "A", then
    // the own ID. A PTT ID call is "E6" plus the own ID.
    SpecialCallChoice data{SpecialCallChoice::kDataCall, "12345", "AB", 0};
    EXPECT_EQ(SpecialCallForPttId(data, "67890"), SpecialCallDisplay("E112345E4142", "67890"));
    SpecialCallChoice ani{SpecialCallChoice::kAni, "12345", "", 10};
    EXPECT_EQ(SpecialCallForPttId(ani, "67890"), SpecialCallDisplay("12345A67890", "67890"));
    SpecialCallChoice ptt{SpecialCallChoice::kPttId, "", "", 0};
    EXPECT_EQ(SpecialCallForPttId(ptt, "67890"), SpecialCallDisplay("E667890", "67890"));
    EXPECT_TRUE(SpecialCallIdComplete(ptt));
    // An ANI ID of only four digits is incomplete. A PTT ID call needs no ID.
    EXPECT_FALSE(SpecialCallIdComplete({SpecialCallChoice::kAni, "1234", "", 0}));

    FiveToneCode code;
    // The stored code holds the "SelfID" placeholder, not the own ID, so its count is 12 (6 + 6).
    PutSpecialCall(code, ani, "67890");
    EXPECT_EQ(code.Digits.Stripped(), SpecialCallDisplay("12345ASelfID", "67890"));
    EXPECT_EQ(code.DigitCount, 12);
    EXPECT_EQ(code.EmptyFlag, 0);
    PutSpecialCall(code, ptt, "67890");
    EXPECT_EQ(code.Digits.Stripped(), SpecialCallDisplay("E6SelfID", "67890"));
    PutSpecialCall(code, data, "67890");
    // The data call is stored as its "E1…E" head with repeats compressed, followed by the message,
    // and then compressed once more as a whole. Its count is the length before that final
    // compression.
    const std::string whole = CompressRepeatsAfter("E112345E", "X") + "4142";
    EXPECT_EQ(code.Digits.Stripped(), CompressRepeatsAfter(whole, "X"));
    EXPECT_EQ(code.DigitCount, whole.size());
    // Letter 13 is "D". A zero gives no separator.
    EXPECT_EQ(SeparatorLetter(13), "D");
    EXPECT_EQ(SeparatorLetter(0), "");
}

} // namespace
} // namespace krv
