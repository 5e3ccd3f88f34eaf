// The contact book grid: what its cells show, the characters they take and what a typed text
// stores, NULs included, as the radio and the file expect them.

#include "editing/contact_book_grid.h"
#include "editing_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace krv {
namespace {

using namespace std::string_literals;

// The constructor resets the book before each test. rules writes commits into book, as book[5]
// shows after Commit.
class ContactBookGridTest : public ::testing::Test, public test::EditingFixture {
protected:
    ContactBookGridTest() { ResetContactBook(book); }

    // Feeds each key through the column's character filter and keeps only taken characters, which
    // shows both what a cell accepts and how it converts the key.
    std::string Typed(int column, const std::string& keys) const {
        const CellEditor editor = rules.EditorOf({0, column});
        std::string text;
        for (char key : keys) {
            const TypedCharacter typed = editor.characters(static_cast<char32_t>(key));
            if (typed.action == TypedCharacter::kTake)
                text += typed.taken;
        }
        return text;
    }

    ContactBook book;
    // book is declared before rules, so it is already constructed when rules is built from it.
    ContactBookGridRules rules{app.texts, book};
};

// Codes take 5 bytes and names 7. A shorter text gets a NUL and then blanks, a full-length text
// gets no NUL, and trailing blanks typed into a code are dropped before the NUL.
TEST_F(ContactBookGridTest, TypedTextsAreStoredWithTheirEndingNul) {
    const struct {
        int column;
        std::string typed;
        std::string raw;
    } cases[] = {
        {ContactBookGridRules::kCodeColumn, "123", "123\0 "s},
        {ContactBookGridRules::kCodeColumn, "1234", "1234\0"s},
        {ContactBookGridRules::kCodeColumn, "12345", "12345"s},
        {ContactBookGridRules::kCodeColumn, "", "\0\0   "s},
        {ContactBookGridRules::kCodeColumn, "12  ", "12\0  "s},
        {ContactBookGridRules::kNameColumn, "BOB", "BOB\0   "s},
        {ContactBookGridRules::kNameColumn, "ABCDEFG", "ABCDEFG"s},
        {ContactBookGridRules::kNameColumn, "", "\0      "s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Every case commits to row 5, overwriting the case before it.
        rules.Commit({5, c.column}, c.typed);
        const ContactBookEntry& entry = book[5];
        EXPECT_EQ(c.column == ContactBookGridRules::kCodeColumn ? entry.Code.Raw()
                                                                : entry.Name.Raw(),
                  c.raw);
        EXPECT_EQ(rules.CellText({5, c.column}), StripFixedText(c.typed));
    }
}

TEST_F(ContactBookGridTest, CodesTakeDigitsAndNamesCapitalsDigitsAndBlanks) {
    // Codes keep only digits. Names turn small letters into capitals, keep digits and blanks, and
    // drop punctuation.
    EXPECT_EQ(Typed(ContactBookGridRules::kCodeColumn, "1a2B-3 "), "123");
    EXPECT_EQ(Typed(ContactBookGridRules::kNameColumn, "ab1"), "AB1");
    EXPECT_EQ(Typed(ContactBookGridRules::kNameColumn, "a b\\~-.z"), "A BZ");
    EXPECT_EQ(rules.EditorOf({0, ContactBookGridRules::kCodeColumn}).maxLength, 5);
    EXPECT_EQ(rules.EditorOf({0, ContactBookGridRules::kNameColumn}).maxLength, 7);
    EXPECT_EQ(rules.EditorOf({0, ContactBookGridRules::kNumberColumn}).kind, CellEditor::kNone);
}

TEST_F(ContactBookGridTest, TheNumberColumnShowsThePositionNotTheIndex) {
    // Index 77 is set only to show that the number column ignores it.
    book[0].Index = 77;
    EXPECT_EQ(rules.CellText({0, ContactBookGridRules::kNumberColumn}), "0");
    EXPECT_EQ(rules.CellText({127, ContactBookGridRules::kNumberColumn}), "127");
    // There are 128 rows, shown as positions 0 to 127.
    EXPECT_EQ(rules.RowCount(), 128);
    EXPECT_EQ(rules.Heading(ContactBookGridRules::kCodeColumn), "Call ID");
    EXPECT_EQ(rules.Heading(ContactBookGridRules::kNameColumn), Text(1801));
}

} // namespace
} // namespace krv
