/*
 * Supplies the contact book editor's grid rules over a referenced ContactBook: a fixed row count
 * equal to the book's size, three columns, headings from the language texts and cell texts from
 * each entry's stripped fields. EditorOf offers text editors only for code and name cells, each
 * limited in length and characters. Commit writes typed text back into the same book through
 * StoredBookCode and StoredBookName, which add the NUL padding.
 */
#include "editing/contact_book_grid.h"

#include "codeplug/fixed_text.h"

#include <string>

namespace krv {

namespace {

constexpr std::string_view kNameCharactersAndBlank = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ ";
const std::string kNul(1, '\0');

// Checks only the row against the book size; a column outside the three falls through to the
// default cases of the callers.
bool IsEntry(GridCell cell) {
    return cell.row >= 0 && cell.row < static_cast<int>(kContactBookSize);
}

} // namespace

std::string StoredBookCode(std::string_view typed) {
    const std::string text = StripFixedText(typed);
    // An empty code becomes two NULs, "\0\0".
    if (text.empty())
        return kNul + kNul;
    // One to four characters get one NUL appended, so "123" is stored as "123\0"; five characters,
    // the full kCodeLength, are kept as typed.
    return text.size() > 4 ? text : text + kNul;
}

std::string StoredBookName(std::string_view typed) {
    const std::string text = StripFixedText(typed);
    // Below kNameLength (7) one NUL is appended, so "AB" becomes "AB\0" and an empty name becomes
    // a single NUL; seven characters are kept as typed.
    return text.size() < ContactBookGridRules::kNameLength ? text + kNul : text;
}

ContactBookGridRules::ContactBookGridRules(const LanguageTexts& texts, ContactBook& book)
    : texts_(texts)
    , book_(book) {}

int ContactBookGridRules::RowCount() const {
    return static_cast<int>(kContactBookSize);
}

int ContactBookGridRules::ColumnCount() const {
    return kColumnCount;
}

std::string ContactBookGridRules::Heading(int column) const {
    switch (column) {
    case kNumberColumn:
        return texts_.GetLanguageText(LanguageKey(3007));
    case kCodeColumn:
        return "Call ID";
    case kNameColumn:
        return texts_.GetLanguageText(LanguageKey(1801));
    default:
        return {};
    }
}

std::string ContactBookGridRules::CellText(GridCell cell) const {
    if (!IsEntry(cell))
        return {};
    const ContactBookEntry& entry = book_[static_cast<std::size_t>(cell.row)];
    switch (cell.column) {
    case kNumberColumn:
        // Shows the row position, so row 5 reads "5" whatever the entry holds.
        return std::to_string(cell.row);
    case kCodeColumn:
        return entry.Code.Stripped();
    case kNameColumn:
        return entry.Name.Stripped();
    default:
        return {};
    }
}

CellEditor ContactBookGridRules::EditorOf(GridCell cell) const {
    // The number column and rows outside the book get a default CellEditor, so they cannot be
    // edited.
    if (!IsEntry(cell) || (cell.column != kCodeColumn && cell.column != kNameColumn))
        return {};
    CellEditor editor;
    editor.kind = CellEditor::kText;
    if (cell.column == kCodeColumn) {
        editor.maxLength = kCodeLength;
        editor.characters = [](char32_t typed) { return CodeBoxCharacter(typed, kDigits, false); };
    } else {
        editor.maxLength = kNameLength;
        editor.characters = [](char32_t typed) {
            return CodeBoxCharacter(typed, kNameCharactersAndBlank, false);
        };
    }
    return editor;
}

void ContactBookGridRules::Commit(GridCell cell, std::string_view text) {
    if (!IsEntry(cell))
        return;
    ContactBookEntry& entry = book_[static_cast<std::size_t>(cell.row)];
    // Commits to the number column or to an unknown column change nothing.
    if (cell.column == kCodeColumn)
        entry.Code.Assign(StoredBookCode(text));
    else if (cell.column == kNameColumn)
        entry.Name.Assign(StoredBookName(text));
}

EnterMove ContactBookGridRules::AfterEnter(GridCell, std::string_view) const {
    return {};
}

} // namespace krv
