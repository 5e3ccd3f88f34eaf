/*
 * Exposes CellGridRules to Qt views without holding any data. Counts, texts, headings and
 * editability are asked of the rules on each call, and edits go back through Commit.
 */
#include "ui/common/cell_grid_model.h"

namespace krv {

CellGridModel::CellGridModel(CellGridRules& rules, QObject* parent)
    : QAbstractTableModel(parent)
    , rules_(rules) {}

void CellGridModel::ShowRecord() {
    // An empty grid has no cell to name as the range's corner.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int CellGridModel::rowCount(const QModelIndex& parent) const {
    // A flat table: no index has children.
    return parent.isValid() ? 0 : rules_.RowCount();
}

int CellGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rules_.ColumnCount();
}

QVariant CellGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    // Edit and display share the text, so an editor starts with what the cell shows.
    case Qt::EditRole:
        return QString::fromStdString(rules_.CellText(CellOf(index)));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    default:
        return {};
    }
}

QVariant CellGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromStdString(rules_.Heading(section));
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

Qt::ItemFlags CellGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.column() == 0)
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (rules_.EditorOf(CellOf(index)).kind != CellEditor::kNone)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool CellGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    rules_.Commit(CellOf(index), value.toString().toStdString());
    // The whole row, from column 0 to the last, is reported changed.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    return true;
}

} // namespace krv
