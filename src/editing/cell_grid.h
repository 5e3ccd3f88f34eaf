#pragma once

#include "codeplug/list_helpers.h"
#include "editing/typed_characters.h"

#include <functional>
#include <string>
#include <string_view>

namespace krv {

// The rules of a grid whose cells are edited in place (the 2-Tone and 5-Tone code lists, the
// contact book), apart from any widget. Rows count the entries from 0; column 0 is the fixed
// number column, which is never entered.
struct GridCell {
    int row = 0;
    int column = 0;

    bool operator==(const GridCell&) const = default;
};

// How a cell is edited: not at all, in a text box, or by choosing from a list.
struct CellEditor {
    enum Kind { kNone, kText, kList };
    Kind kind = kNone;
    int maxLength = 0;                                  // kText
    std::function<TypedCharacter(char32_t)> characters; // kText: what a typed character does
    TextList items;                                     // kList
};

// What entering a cell leads to.
struct CellEntry {
    enum Kind {
        kEdit,      // the cell's editor opens
        kNoEditor,  // the cell becomes current, without an editor
        kElsewhere, // the cursor is sent on to `elsewhere`
    };
    Kind kind = kEdit;
    GridCell elsewhere;
};

// Where Enter in a cell's editor leads.
struct EnterMove {
    enum Kind { kToCell, kNextControl };
    Kind kind = kNextControl;
    GridCell cell; // kToCell
};

class CellGridRules {
public:
    virtual ~CellGridRules() = default;

    virtual int RowCount() const = 0;
    // The number column included.
    virtual int ColumnCount() const = 0;
    virtual std::string Heading(int column) const = 0;
    // What the cell shows (UTF-8); always what the record holds, so a cell never shows a value
    // that would not be stored.
    virtual std::string CellText(GridCell cell) const = 0;
    virtual CellEditor EditorOf(GridCell cell) const = 0;
    // Asked after the cell being edited was stored, so the rule sees the record as it now is.
    virtual CellEntry Entering(GridCell) const { return {}; }
    // Stores what the cell's editor holds into the record.
    virtual void Commit(GridCell cell, std::string_view text) = 0;
    // Enter in the cell's editor, which holds `text`.
    virtual EnterMove AfterEnter(GridCell cell, std::string_view text) const = 0;
};

} // namespace krv
