#pragma once

#include "editing/cell_grid.h"

#include <QPointer>
#include <QStyledItemDelegate>

namespace krv {

// Draws the cells of a grid edited in place and makes their editors: a text box that takes
// characters by the cell's rule, or a drop-down list. The number column looks like the heading.
// Enter in an editor is not handled here: the grid decides where it leads (EnterPressed).
class CellEditDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    CellEditDelegate(const CellGridRules& rules, QObject* parent = nullptr);

    // The editor now open, if any.
    QWidget* OpenEditor() const { return openEditor_; }
    // What an editor of this delegate holds.
    static QString EditorText(const QWidget& editor);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

signals:
    void EnterPressed(QWidget* editor);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    const CellGridRules& rules_;
    mutable QPointer<QWidget> openEditor_;
};

} // namespace krv
