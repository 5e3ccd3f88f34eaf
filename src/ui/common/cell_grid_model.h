#pragma once

#include "editing/cell_grid.h"

#include <QAbstractTableModel>

namespace krv {

// A grid edited in place as Qt's views see it: every cell shows what the rules say the record
// holds, and an edited cell is stored through the rules, after which its whole row is shown
// afresh (storing one cell may change its neighbours). Column 0, the fixed number column, can be
// neither entered nor edited.
class CellGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    CellGridModel(CellGridRules& rules, QObject* parent = nullptr);

    CellGridRules& Rules() const { return rules_; }
    static GridCell CellOf(const QModelIndex& index) { return {index.row(), index.column()}; }
    QModelIndex IndexOf(GridCell cell) const { return index(cell.row, cell.column); }

    // Shows every cell afresh, after the record changed by other ways than the grid.
    void ShowRecord();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    CellGridRules& rules_;
};

} // namespace krv
