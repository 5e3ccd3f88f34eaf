/*
 * Adapts the 5-Tone code list to the generic cell grid: every cell reads or writes the
 * `FiveToneCode` of its row inside the shared settings, so edits land in the record at once.
 * `CellText` is the single source of what a cell shows; `Entering` and `IsSpecialRow` decide
 * editability from those texts, while `EditorOf` and `Commit` handle the editable cells. Texts
 * from the special call editor sit in `composed_` and override the type and code cells until that
 * row's code is committed or `PrepareShowing` clears them. The own ID must be set before special
 * calls are shown or committed, since both conversions read it.
 */
#include "editing/five_tone_grid.h"

#include "codeplug/digits.h"
#include "codeplug/list_helpers.h"
#include "editing/five_tone_codes.h"
#include "editing/five_tone_lists.h"
#include "editing/five_tone_standards.h"
#include "files/display_text.h"

namespace krv {

namespace {

// `NextRow` uses this count to wrap, so Enter on the last row moves to row 0.
constexpr int kRowCount = static_cast<int>(kFiveToneCodeCount);
constexpr std::string_view kHexDigits = "0123456789ABCDEF";
// Eight spaces separate a data call's code from its message word in the code cell.
constexpr const char* kDataCallGap = "        ";

int NextRow(int row) {
    return (row + 1) % kRowCount;
}

} // namespace

FiveToneGridRules::FiveToneGridRules(const LanguageTexts& texts, FiveToneSettings& settings)
    : texts_(texts)
    , settings_(settings) {}

int FiveToneGridRules::RowCount() const {
    return kRowCount;
}

int FiveToneGridRules::ColumnCount() const {
    return kColumnCount;
}

// A column outside the grid gets an empty heading instead of indexing past `kKeys`.
std::string FiveToneGridRules::Heading(int column) const {
    constexpr const char* kKeys[kColumnCount] = {"60053", "60062", "60079",
                                                 "60061", "60080", "60305"};
    return column >= 0 && column < kColumnCount ? texts_.GetLanguageText("OPTION", kKeys[column])
                                                : std::string();
}

FiveToneCode& FiveToneGridRules::CodeOf(int row) const {
    return settings_.Codes[static_cast<std::size_t>(row)];
}

std::string FiveToneGridRules::CellText(GridCell cell) const {
    // Rows are numbered from 0, matching their index in `settings_.Codes`.
    if (cell.column == kNumberColumn)
        return std::to_string(cell.row);
    const FiveToneCode& code = CodeOf(cell.row);
    // An unused entry shows what storing writes for it: the first standard and "70", with empty
    // type, code and name, so it never counts as a special row.
    if (code.EmptyFlag != 0) {
        if (cell.column == kStandardColumn)
            return FiveToneStandards()[0].name;
        return cell.column == kDurationColumn ? "70" : "";
    }
    if (cell.column == kTypeColumn || cell.column == kCodeColumn) {
        // Composed texts win over the stored digits, which may still hold the "SelfID"
        // placeholder.
        if (const auto found = composed_.find(cell.row); found != composed_.end())
            return cell.column == kTypeColumn ? found->second.first : found->second.second;
        const ShownCode shown = ShowCode(code, ownId_);
        if (cell.column == kCodeColumn)
            return shown.type == ShownCode::kDataCall
                       ? shown.code + kDataCallGap + texts_.GetLanguageText("OPTION", "60084") +
                             shown.message
                       : shown.code;
        switch (shown.type) {
        case ShownCode::kDataCall:
            return texts_.GetLanguageText("OPTION", "60073");
        case ShownCode::kAni:
            return "ANI";
        case ShownCode::kPttId:
            return "PTTID";
        default:
            return {};
        }
    }
    switch (cell.column) {
    case kStandardColumn:
        // The modulo keeps a stored standard beyond the table from indexing past it.
        return FiveToneStandards()[code.Standard % kFiveToneStandardCount].name;
    case kDurationColumn:
        // Tone time is kept in tens of milliseconds: 7 shows "70".
        return std::to_string(code.ToneTime * 10);
    case kNameColumn:
        return RecordTextForDisplay(code.Name.Raw());
    default:
        return {};
    }
}

CellEditor FiveToneGridRules::EditorOf(GridCell cell) const {
    CellEditor editor;
    switch (cell.column) {
    case kCodeColumn:
        editor.kind = CellEditor::kText;
        editor.maxLength = kCodeLength;
        editor.characters = [](char32_t typed) {
            return CodeBoxCharacter(typed, kHexDigits, false);
        };
        break;
    case kStandardColumn:
        editor.kind = CellEditor::kList;
        editor.items = FiveToneStandardNames();
        break;
    case kDurationColumn:
        editor.kind = CellEditor::kList;
        editor.items = ToneDurationItems();
        break;
    case kNameColumn:
        editor.kind = CellEditor::kText;
        editor.maxLength = kNameLength;
        editor.characters = CodeNameCharacter;
        break;
    default:
        break;
    }
    return editor;
}

// Reads the type cell, so composed calls count as special and empty entries never do.
bool FiveToneGridRules::IsSpecialRow(int row) const {
    return !CellText({row, kTypeColumn}).empty();
}

CellEntry FiveToneGridRules::Entering(GridCell cell) const {
    if (cell.column == kCodeColumn && IsSpecialRow(cell.row))
        return {CellEntry::kNoEditor, {}}; // changed by the special call editor only
    // Standard, duration and name (all columns from the standard on) need a shown code; a PTT ID
    // row qualifies even without one.
    if (cell.column >= kStandardColumn && CellText({cell.row, kCodeColumn}).empty() &&
        CellText({cell.row, kTypeColumn}) != "PTTID")
        return {CellEntry::kNoEditor, {}};
    return {};
}

void FiveToneGridRules::Commit(GridCell cell, std::string_view text) {
    FiveToneCode& code = CodeOf(cell.row);
    switch (cell.column) {
    case kCodeColumn: {
        // The typed text passes through `SpecialCallDisplay` with the own ID before storing; the
        // count is capped at 40, and empty digits mark the entry unused.
        const std::string digits = SpecialCallDisplay(text, ownId_);
        code.Digits.Assign(digits);
        code.DigitCount = static_cast<std::uint8_t>(std::min<std::size_t>(digits.size(), 40));
        code.EmptyFlag = digits.empty() ? 1 : 0;
        // Dropping the composed text lets the cell show the newly stored code.
        composed_.erase(cell.row);
        break;
    }
    case kStandardColumn:
        // A name missing from the standard list stores the first standard.
        code.Standard = static_cast<std::uint8_t>(ListIndexOf(FiveToneStandardNames(), text, 0));
        break;
    case kDurationColumn: {
        // "80" stores 8; text that is not a number counts as 70 and stores 7, and a result outside
        // 3..10, such as "200" giving 20, also stores 7.
        const int time = NumberOr(text, 70) / 10;
        code.ToneTime = static_cast<std::uint8_t>(time >= 3 && time <= 10 ? time : 7);
        break;
    }
    case kNameColumn:
        code.Name.Assign(StripFixedText(DisplayTextForRecord(text)));
        break;
    default:
        break;
    }
}

EnterMove FiveToneGridRules::AfterEnter(GridCell cell, std::string_view text) const {
    switch (cell.column) {
    case kCodeColumn:
        if (text.empty())
            return {EnterMove::kToCell, {NextRow(cell.row), kCodeColumn}};
        return {EnterMove::kToCell, {cell.row, kStandardColumn}};
    case kStandardColumn:
        return {EnterMove::kToCell, {cell.row, kDurationColumn}};
    case kDurationColumn:
        return {EnterMove::kToCell, {NextRow(cell.row), kCodeColumn}};
    case kNameColumn:
        return {EnterMove::kToCell, {NextRow(cell.row), kTypeColumn}};
    default:
        // Number and type cells, which have no editor, send Enter to the next row's code.
        return {EnterMove::kToCell, {NextRow(cell.row), kCodeColumn}};
    }
}

// Only standard cells are handled here; returning false leaves other columns to the grid.
bool FiveToneGridRules::Chosen(GridCell cell, std::string_view text) {
    if (cell.column != kStandardColumn)
        return false;
    Commit(cell, text);
    // After `Commit` stores the standard, the duration is overwritten with that standard's own:
    // choosing "CCIR1" sets `ToneTime` to 100 / 10 = 10.
    CodeOf(cell.row).ToneTime = static_cast<std::uint8_t>(DefaultDurationOf(text) / 10);
    if (standardChosen_)
        standardChosen_(std::string(text));
    return true;
}

// `EmptyFlag` is left as it is, so the entry stays in use with zero digits.
void FiveToneGridRules::ResetSpecialCall(int row) {
    FiveToneCode& code = CodeOf(row);
    code.DigitCount = 0;
    code.Digits.Assign("");
    composed_.erase(row);
}

void FiveToneGridRules::ShowComposedCall(int row, std::string type, std::string code) {
    composed_[row] = {std::move(type), std::move(code)};
}

// Composed texts are dropped first, so every row is shown afresh from the corrected records.
void FiveToneGridRules::PrepareShowing() {
    composed_.clear();
    for (FiveToneCode& code : settings_.Codes)
        CorrectFiveToneCode(code);
}

} // namespace krv
