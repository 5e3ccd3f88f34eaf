#pragma once

#include "editing/cell_grid.h"

#include <QTableView>

namespace krv {

class CellEditDelegate;
class CellGridModel;

// A grid whose cells are edited in place. Entering a cell (by the arrow keys, a click, Enter or
// GoTo) first stores the cell being edited, then asks the rules: the cell's editor opens over
// it with its whole text selected, or the cell stays without one, or the cursor is sent on to
// another cell. Enter in an editor moves where the rules say; scrolling the grid by hand stores
// the cell being edited and closes its editor.
class CellGridView : public QTableView {
    Q_OBJECT

public:
    CellGridView(CellGridRules& rules, QWidget* parent = nullptr);

    CellGridModel& Model() const { return *model_; }
    // What a cell shows.
    QString CellText(GridCell cell) const;
    // Makes a cell current, as a click on it does.
    void GoTo(GridCell cell);
    // The editor now open, if any.
    QWidget* OpenEditor() const;
    // Stores what the open editor holds, leaving it open (OK does this first).
    void CommitEditing();
    // Shows every cell afresh, after the record changed by other ways than the grid.
    void ShowRecord();

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Enter in `cell`, which holds `text`.
    void Enter(GridCell cell, const QString& text);
    void CloseEditing();

    CellGridRules& rules_;
    CellGridModel* model_;
    CellEditDelegate* delegate_;
};

} // namespace krv
