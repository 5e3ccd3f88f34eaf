/*
 * Supplies the rules of the 2-Tone code grid, with one row per code and columns for number, first
 * tone, second tone and name. Cells are read from and written into the codes of the
 * TwoToneSettings given at construction, which the rules hold by reference, so that object must
 * outlive them. A code without a first tone shows only its number, and entering its second tone or
 * name cell sends the cursor to its first tone cell. Enter moves along a row and then to the next
 * row, wrapping after the last one.
 */
#include "editing/two_tone_grid.h"

#include "codeplug/list_helpers.h"
#include "editing/two_tone_tones.h"
#include "files/display_text.h"

namespace krv {

namespace {

constexpr int kRowCount = static_cast<int>(kTwoToneCodeCount);

// Wraps from the last row back to row 0.
int NextRow(int row) {
    return (row + 1) % kRowCount;
}

} // namespace

bool HasFirstTone(const TwoToneCode& code) {
    // Resetting a code clears both conditions, so a cleared code shows no tones and no name.
    return code.EmptyFlag == 0 && code.Tone1Divider.Value() != 0;
}

TwoToneGridRules::TwoToneGridRules(const LanguageTexts& texts, TwoToneSettings& settings)
    : texts_(texts)
    , settings_(settings) {}

int TwoToneGridRules::RowCount() const {
    return kRowCount;
}

int TwoToneGridRules::ColumnCount() const {
    return kColumnCount;
}

std::string TwoToneGridRules::Heading(int column) const {
    switch (column) {
    case kNumberColumn:
        return texts_.GetLanguageText("OPTION", "60053");
    case kFirstToneColumn:
        return texts_.GetLanguageText("OPTION", "60054");
    case kSecondToneColumn:
        return texts_.GetLanguageText("OPTION", "60055");
    case kNameColumn:
        return texts_.GetLanguageText("OPTION", "60304");
    default:
        return {};
    }
}

TwoToneCode& TwoToneGridRules::CodeOf(GridCell cell) const {
    return settings_.Codes[static_cast<std::size_t>(cell.row)];
}

std::string TwoToneGridRules::CellText(GridCell cell) const {
    // Numbers start at 0, since they are the row index itself.
    if (cell.column == kNumberColumn)
        return std::to_string(cell.row);
    const TwoToneCode& code = CodeOf(cell);
    if (!HasFirstTone(code))
        return {};
    switch (cell.column) {
    case kFirstToneColumn:
        return TenthsText(code.Tone1.Value());
    case kSecondToneColumn:
        // A zero second divider means there is no second tone, and the cell shows empty.
        return code.Tone2Divider.Value() != 0 ? TenthsText(code.Tone2.Value()) : std::string();
    case kNameColumn:
        return RecordTextForDisplay(code.Name.Raw());
    default:
        return {};
    }
}

CellEditor TwoToneGridRules::EditorOf(GridCell cell) const {
    CellEditor editor;
    switch (cell.column) {
    case kFirstToneColumn:
    case kSecondToneColumn:
        editor.kind = CellEditor::kText;
        editor.maxLength = kToneLength;
        editor.characters = [](char32_t typed) {
            return CodeBoxCharacter(typed, kFrequencyCharacters, false);
        };
        break;
    case kNameColumn:
        editor.kind = CellEditor::kText;
        editor.maxLength = kNameLength;
        editor.characters = CodeNameCharacter;
        break;
    // The other columns, the number column among them, keep the default CellEditor.
    default:
        break;
    }
    return editor;
}

CellEntry TwoToneGridRules::Entering(GridCell cell) const {
    // Without a first tone, the other cells of the row are not edited; the cursor goes to the
    // first tone cell of the same row.
    if ((cell.column == kSecondToneColumn || cell.column == kNameColumn) &&
        !HasFirstTone(CodeOf(cell)))
        return {CellEntry::kElsewhere, {cell.row, kFirstToneColumn}};
    return {};
}

void TwoToneGridRules::Commit(GridCell cell, std::string_view text) {
    TwoToneCode& code = CodeOf(cell);
    if (cell.column == kNameColumn) {
        // The typed text is converted to record text and stripped before it is assigned to the
        // fixed-size name.
        code.Name.Assign(StripFixedText(DisplayTextForRecord(text)));
        return;
    }
    const std::optional<double> tone = TypedCodeTone(text);
    const TwoToneValue value = tone ? CodeToneValue(*tone) : TwoToneValue{};
    if (cell.column == kFirstToneColumn) {
        // A first tone that is not a number clears the whole code, including its second tone and
        // its name.
        if (!tone) {
            code = TwoToneCode{}; // empty, no tones, blank name
            return;
        }
        code.EmptyFlag = 0;
        code.Tone1Divider.SetValue(value.divider);
        code.Tone1.SetValue(value.tenths);
    } else if (cell.column == kSecondToneColumn) {
        // A second tone that is not a number stores a default TwoToneValue.
        code.Tone2Divider.SetValue(value.divider);
        code.Tone2.SetValue(value.tenths);
    }
}

EnterMove TwoToneGridRules::AfterEnter(GridCell cell, std::string_view text) const {
    // An empty first tone skips the rest of the row, and the name column ends a row; from any
    // other cell Enter goes one column to the right.
    if (cell.column == kFirstToneColumn && text.empty())
        return {EnterMove::kToCell, {NextRow(cell.row), kFirstToneColumn}};
    if (cell.column == kNameColumn)
        return {EnterMove::kToCell, {NextRow(cell.row), kFirstToneColumn}};
    return {EnterMove::kToCell, {cell.row, cell.column + 1}};
}

} // namespace krv
