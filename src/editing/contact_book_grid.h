#pragma once

#include "app/language_texts.h"
#include "codeplug/dtmf_settings.h"
#include "editing/cell_grid.h"

namespace krv {

// The grid of the contact book editor: one row per entry (0..127) with its number (the row's
// position, not the entry's Index), its call code and its name. A code takes decimal digits
// only, a name upper-case letters, digits and blanks.
class ContactBookGridRules : public CellGridRules {
public:
    enum Column { kNumberColumn, kCodeColumn, kNameColumn, kColumnCount };
    static constexpr int kCodeLength = 5;
    static constexpr int kNameLength = 7;

    ContactBookGridRules(const LanguageTexts& texts, ContactBook& book);

    int RowCount() const override;
    int ColumnCount() const override;
    std::string Heading(int column) const override;
    std::string CellText(GridCell cell) const override;
    CellEditor EditorOf(GridCell cell) const override;
    // A text shorter than the field ends with a NUL, as the radio and the file expect; an empty
    // code is stored as two NULs, an empty name as one.
    void Commit(GridCell cell, std::string_view text) override;
    EnterMove AfterEnter(GridCell cell, std::string_view text) const override;

private:
    const LanguageTexts& texts_;
    ContactBook& book_;
};

// What a code or name cell stores for the text typed into it (the rule of Commit above).
std::string StoredBookCode(std::string_view typed);
std::string StoredBookName(std::string_view typed);

} // namespace krv
