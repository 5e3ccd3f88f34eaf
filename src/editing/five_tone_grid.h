#pragma once

#include "app/language_texts.h"
#include "codeplug/tone_settings.h"
#include "editing/cell_grid.h"

#include <functional>
#include <map>
#include <string>

namespace krv {

// The code list of the 5-Tone editor: one row per code (0..99) with its call type, code,
// standard, tone duration and name. Special calls show their readable form and are changed only
// by the special call editor; standard, duration and name need a code (or a PTT ID call).
class FiveToneGridRules : public CellGridRules {
public:
    enum Column {
        kNumberColumn,
        kTypeColumn,
        kCodeColumn,
        kStandardColumn,
        kDurationColumn,
        kNameColumn,
        kColumnCount
    };
    static constexpr int kCodeLength = 40;
    static constexpr int kNameLength = 7;

    FiveToneGridRules(const LanguageTexts& texts, FiveToneSettings& settings);

    // The own ID as the editor's box holds it, which special calls end in.
    void SetOwnId(std::string ownId) { ownId_ = std::move(ownId); }
    // Told the standard the user chose in a standard cell.
    void OnStandardChosen(std::function<void(const std::string&)> shown) {
        standardChosen_ = std::move(shown);
    }

    int RowCount() const override;
    int ColumnCount() const override;
    std::string Heading(int column) const override;
    std::string CellText(GridCell cell) const override;
    CellEditor EditorOf(GridCell cell) const override;
    CellEntry Entering(GridCell cell) const override;
    void Commit(GridCell cell, std::string_view text) override;
    // The code: on to the standard, or one row down from an empty code; the standard: on to the
    // duration; the duration: the next row's code; the name: the next row's type (from the last
    // row back to the first).
    EnterMove AfterEnter(GridCell cell, std::string_view text) const override;
    // A standard sets the row's duration to the one the standard calls for.
    bool Chosen(GridCell cell, std::string_view text) override;

    // Rows holding a special call (a call type is shown).
    bool IsSpecialRow(int row) const;
    // Clears the special call of a row; the code stays in use with no digits.
    void ResetSpecialCall(int row);
    // The special call editor put a call into a row: what the type and code cells show until the
    // row's code is edited or the list is shown afresh.
    void ShowComposedCall(int row, std::string type, std::string code);
    // Corrects what no cell can show and forgets composed texts (opening, own ID change).
    void PrepareShowing();

private:
    FiveToneCode& CodeOf(int row) const;

    const LanguageTexts& texts_;
    FiveToneSettings& settings_;
    std::string ownId_;
    std::function<void(const std::string&)> standardChosen_;
    std::map<int, std::pair<std::string, std::string>> composed_;
};

} // namespace krv
