/*
 * Makes editors for grid cells from the rules' CellEditor for each cell: either a length-limited,
 * filtered text box or a list. The delegate remembers the open editor in a QPointer, which is
 * cleared in destroyEditor or when the widget goes away. Its event filter catches Enter so the
 * grid can decide the move.
 */
#include "ui/common/cell_edit_delegate.h"

#include "ui/common/cell_grid_model.h"
#include "ui/common/character_filter.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace krv {

CellEditDelegate::CellEditDelegate(const CellGridRules& rules, QObject* parent)
    : QStyledItemDelegate(parent)
    , rules_(rules) {}

QString CellEditDelegate::EditorText(const QWidget& editor) {
    if (const auto* box = qobject_cast<const QLineEdit*>(&editor))
        return box->text();
    if (const auto* list = qobject_cast<const QComboBox*>(&editor))
        return list->currentText();
    // Any other widget gives an empty text.
    return {};
}

QWidget* CellEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex& index) const {
    const CellEditor kind = rules_.EditorOf(CellGridModel::CellOf(index));
    QWidget* editor = nullptr;
    if (kind.kind == CellEditor::kText) {
        auto* box = new QLineEdit(parent);
        box->setMaxLength(kind.maxLength);
        box->setAlignment(Qt::AlignCenter);
        box->setContextMenuPolicy(Qt::NoContextMenu); // no paste past the character rule
        InstallCharacterFilter(*box, kind.characters);
        editor = box;
    } else if (kind.kind == CellEditor::kList) {
        auto* list = new QComboBox(parent);
        for (const std::string& item : kind.items)
            list->addItem(QString::fromStdString(item));
        editor = list;
    } else {
        // No editor for a cell whose rule names neither kind.
        return nullptr;
    }
    editor->setObjectName("cellEditor");
    // Tracked so the grid can commit or close it from outside.
    openEditor_ = editor;
    return editor;
}

void CellEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    // A list also falls back to its first item when the text is not one of its items, since
    // findText gives -1.
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* box = qobject_cast<QLineEdit*>(editor))
        box->setText(text);
    else if (auto* list = qobject_cast<QComboBox*>(editor))
        list->setCurrentIndex(std::max(0, list->findText(text))); // the first for an empty cell
}

void CellEditDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
    // The model's setData checks editability before the rules store the text.
    model->setData(index, EditorText(*editor), Qt::EditRole);
}

void CellEditDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    // Only the tracked editor is forgotten, so an editor opened meanwhile stays known.
    if (openEditor_ == editor)
        openEditor_ = nullptr;
    QStyledItemDelegate::destroyEditor(editor, index);
}

void CellEditDelegate::initStyleOption(QStyleOptionViewItem* option,
                                       const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // Other columns keep the default look.
    if (index.column() != 0)
        return;
    // Never entered, yet not shown as disabled: the fixed column looks like the heading. The view
    // has chosen the disabled colours for it, so the heading's colours are taken as when active.
    option->state |= QStyle::State_Enabled;
    option->palette.setCurrentColorGroup(QPalette::Active);
    option->backgroundBrush = option->palette.brush(QPalette::Active, QPalette::Button);
    option->palette.setBrush(QPalette::Text,
                             option->palette.brush(QPalette::Active, QPalette::ButtonText));
}

bool CellEditDelegate::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit EnterPressed(static_cast<QWidget*>(object));
            // Consumed here, so the base filter does not commit and close the editor on its own.
            return true;
        }
    }
    // Other keys take the base handling.
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace krv
