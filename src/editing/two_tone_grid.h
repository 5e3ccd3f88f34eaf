#pragma once

#include "app/language_texts.h"
#include "codeplug/tone_settings.h"
#include "editing/cell_grid.h"

namespace krv {

// The code grid of the 2-Tone editor: one row per code (0..31) with its first tone, second tone
// and name. A code is in use once it has a first tone; clearing the first tone empties the code.
class TwoToneGridRules : public CellGridRules {
public:
    enum Column { kNumberColumn, kFirstToneColumn, kSecondToneColumn, kNameColumn, kColumnCount };
    static constexpr int kToneLength = 6;
    static constexpr int kNameLength = 7;

    TwoToneGridRules(const LanguageTexts& texts, TwoToneSettings& settings);

    int RowCount() const override;
    int ColumnCount() const override;
    std::string Heading(int column) const override;
    std::string CellText(GridCell cell) const override;
    CellEditor EditorOf(GridCell cell) const override;
    // A second tone or a name needs a first tone: without one the cursor goes to the row's
    // first-tone cell.
    CellEntry Entering(GridCell cell) const override;
    // A tone that is not a number clears the cell (for the first tone: the whole code); a number
    // is limited to 288..3116 Hz.
    void Commit(GridCell cell, std::string_view text) override;
    // From an empty first-tone cell one row down; otherwise one cell right, from the name to the
    // next row's first tone (from the last row back to the first).
    EnterMove AfterEnter(GridCell cell, std::string_view text) const override;

private:
    TwoToneCode& CodeOf(GridCell cell) const;

    const LanguageTexts& texts_;
    TwoToneSettings& settings_;
};

// A code the grid shows as in use: marked in use and with a first tone.
bool HasFirstTone(const TwoToneCode& code);

} // namespace krv
