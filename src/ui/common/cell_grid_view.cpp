#include "ui/common/cell_grid_view.h"

#include "ui/common/cell_edit_delegate.h"
#include "ui/common/cell_grid_model.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

namespace krv {

CellGridView::CellGridView(CellGridRules& rules, QWidget* parent)
    : QTableView(parent)
    , rules_(rules)
    , model_(new CellGridModel(rules, this))
    , delegate_(new CellEditDelegate(rules, this)) {
    setModel(model_);
    setItemDelegate(delegate_);
    setEditTriggers(QAbstractItemView::CurrentChanged);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    connect(delegate_, &CellEditDelegate::EnterPressed, this, [this](QWidget* editor) {
        Enter(CellGridModel::CellOf(currentIndex()), CellEditDelegate::EditorText(*editor));
    });
    for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()})
        connect(bar, &QScrollBar::actionTriggered, this, [this] {
            CommitEditing();
            CloseEditing();
        });
}

QString CellGridView::CellText(GridCell cell) const {
    return model_->IndexOf(cell).data().toString();
}

void CellGridView::GoTo(GridCell cell) {
    setCurrentIndex(model_->IndexOf(cell));
}

QWidget* CellGridView::OpenEditor() const {
    return delegate_->OpenEditor();
}

void CellGridView::CommitEditing() {
    if (QWidget* editor = OpenEditor())
        commitData(editor);
}

void CellGridView::CloseEditing() {
    if (QWidget* editor = OpenEditor())
        closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void CellGridView::ShowRecord() {
    model_->ShowRecord();
}

// Every editor opens by entering a cell, which asks the rules first. Qt has stored and closed
// the editor of the cell left before it asks to edit the cell entered.
bool CellGridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (trigger != CurrentChanged && trigger != AllEditTriggers)
        return QTableView::edit(index, trigger, event);
    if (!index.isValid() || OpenEditor())
        return false;
    const CellEntry entry = rules_.Entering(CellGridModel::CellOf(index));
    switch (entry.kind) {
    case CellEntry::kEdit:
        return QTableView::edit(index, trigger, event);
    case CellEntry::kNoEditor:
        return false;
    case CellEntry::kElsewhere:
        // Once the event that entered this cell is through, so a click does not select it.
        QMetaObject::invokeMethod(
            this, [this, cell = entry.elsewhere] { GoTo(cell); }, Qt::QueuedConnection);
        return false;
    }
    return false;
}

// A click on the current cell enters it again, as after scrolling closed its editor.
void CellGridView::mouseReleaseEvent(QMouseEvent* event) {
    QTableView::mouseReleaseEvent(event);
    const QModelIndex current = currentIndex();
    if (current.isValid() && indexAt(event->position().toPoint()) == current)
        edit(current, AllEditTriggers, nullptr);
}

// Enter on the grid itself (no editor open) moves as in the current cell's editor, rather than
// pressing the dialog's default button.
void CellGridView::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || !currentIndex().isValid()) {
        QTableView::keyPressEvent(event);
        return;
    }
    const GridCell cell = CellGridModel::CellOf(currentIndex());
    Enter(cell, CellText(cell));
}

void CellGridView::Enter(GridCell cell, const QString& text) {
    const EnterMove move = rules_.AfterEnter(cell, text.toStdString());
    if (move.kind == EnterMove::kToCell && !(move.cell == cell)) {
        GoTo(move.cell);
        return;
    }
    CommitEditing();
    CloseEditing();
    if (move.kind == EnterMove::kNextControl)
        QWidget::focusNextPrevChild(true); // out of the grid, not to its next cell
}

} // namespace krv
