#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace krv {

// One captioned value as a dialog shows it: the caption's text and the value as the user sees
// it (a list's selected text, a box's text, a check box as BuiltInMessage::CheckOff / CheckOn).
struct ShownRow {
    QString caption;
    QString value;
};

// A grid as a dialog shows it: its heading, column headings and cell texts row by row.
struct ShownTable {
    QString title;
    QStringList headings;
    std::vector<QStringList> rows;
};

// An editor the printout asks what it shows. The printout constructs the dialog, lets it fill
// its controls from the records exactly as opening does, and asks, without ever showing it; so
// the paper shows what the user sees.
class ShownRowsSource {
public:
    virtual ~ShownRowsSource() = default;
    // The dialog's title as translated.
    virtual QString ShownTitle() const = 0;
    // Every captioned control in the dialog's order (tab order, page by page).
    virtual std::vector<ShownRow> ShownRows() const = 0;
    // The dialog's grids (code tables and the like); none for most dialogs.
    virtual std::vector<ShownTable> ShownTables() const { return {}; }
};

} // namespace krv
