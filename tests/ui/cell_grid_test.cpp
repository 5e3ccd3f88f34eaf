// The in-place editing every code grid shares, on a small grid of its own: entering a cell opens
// its editor or sends the cursor on, leaving it stores it, Enter and scrolling do what the rules
// and the grid say.

#include "editing/cell_grid.h"
#include "ui/common/cell_grid_model.h"
#include "ui/common/cell_grid_view.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <array>
#include <string>
#include <vector>

using krv::CellEditor;
using krv::CellEntry;
using krv::EnterMove;
using krv::GridCell;

namespace {

enum Column { kNumber, kCode, kKind, kNote };

// Rows of a code (three digits), a kind chosen from a list and a note nobody edits. A kind needs
// a code: entering it without one sends the cursor to the code. Enter in a code moves to the
// kind, Enter in a kind leaves the grid.
class SmallRules : public krv::CellGridRules {
public:
    std::vector<std::array<std::string, 4>> cells = std::vector<std::array<std::string, 4>>(40);
    std::vector<GridCell> commits;

    int RowCount() const override { return static_cast<int>(cells.size()); }
    int ColumnCount() const override { return 4; }
    std::string Heading(int column) const override {
        return std::array<const char*, 4>{"No", "Code", "Kind", "Note"}[column];
    }
    std::string CellText(GridCell cell) const override {
        return cell.column == kNumber ? std::to_string(cell.row) : At(cell);
    }
    CellEditor EditorOf(GridCell cell) const override {
        CellEditor editor;
        if (cell.column == kCode) {
            editor.kind = CellEditor::kText;
            editor.maxLength = 3;
            editor.characters = [](char32_t typed) {
                return krv::CodeBoxCharacter(typed, krv::kDigits, false);
            };
        } else if (cell.column == kKind) {
            editor.kind = CellEditor::kList;
            editor.items = {"x", "y", "z"};
        }
        return editor;
    }
    CellEntry Entering(GridCell cell) const override {
        if (cell.column == kKind && At({cell.row, kCode}).empty())
            return {CellEntry::kElsewhere, {cell.row, kCode}};
        if (cell.column == kNote)
            return {CellEntry::kNoEditor, {}};
        return {};
    }
    void Commit(GridCell cell, std::string_view text) override {
        commits.push_back(cell);
        At(cell) = std::string(text);
    }
    EnterMove AfterEnter(GridCell cell, std::string_view) const override {
        if (cell.column == kCode)
            return {EnterMove::kToCell, {cell.row, kKind}};
        return {EnterMove::kNextControl, {}};
    }

    std::string& At(GridCell cell) { return cells[cell.row][cell.column]; }
    const std::string& At(GridCell cell) const { return cells[cell.row][cell.column]; }
};

} // namespace

class CellGridTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window_;
    std::unique_ptr<SmallRules> rules_;
    krv::CellGridView* grid_ = nullptr;
    QLineEdit* after_ = nullptr; // the control after the grid

    void Click(GridCell cell) {
        const QRect rect = grid_->visualRect(grid_->Model().IndexOf(cell));
        QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, rect.center());
        QApplication::processEvents(); // a cell that sends the cursor on does so afterwards
    }

    GridCell Current() const { return krv::CellGridModel::CellOf(grid_->currentIndex()); }

    QLineEdit* TextEditor() const { return qobject_cast<QLineEdit*>(grid_->OpenEditor()); }

private slots:
    void init() {
        rules_ = std::make_unique<SmallRules>();
        rules_->cells[2][kCode] = "123";
        rules_->cells[2][kKind] = "y";
        window_ = std::make_unique<QWidget>();
        grid_ = new krv::CellGridView(*rules_, window_.get());
        after_ = new QLineEdit(window_.get());
        after_->setObjectName("after");
        auto* layout = new QVBoxLayout(window_.get());
        layout->addWidget(grid_);
        layout->addWidget(after_);
        window_->resize(400, 300);
        window_->show();
        QApplication::setActiveWindow(window_.get());
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    void cleanup() { window_.reset(); }

    void enteringACellOpensItsEditorWithTheWholeTextSelected() {
        QCOMPARE(grid_->CellText({2, kNumber}), QString("2"));
        QCOMPARE(grid_->Model().headerData(kKind, Qt::Horizontal, Qt::DisplayRole),
                 QVariant("Kind"));
        Click({2, kCode});
        QVERIFY(TextEditor());
        QCOMPARE(TextEditor()->text(), QString("123"));
        QCOMPARE(TextEditor()->selectedText(), QString("123"));
        QVERIFY(TextEditor()->hasFocus());

        // The number column is never entered.
        Click({3, kNumber});
        QCOMPARE(Current(), (GridCell{2, kCode}));
    }

    void typedCharactersFollowTheCellsRuleAndLeavingStoresThem() {
        Click({4, kCode});
        QTest::keyClicks(TextEditor(), "7a-8.94");
        QCOMPARE(TextEditor()->text(), QString("789")); // digits only, at most three
        QTest::keyClick(TextEditor(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(TextEditor()->text(), QString("789"));
        QVERIFY(rules_->cells[4][kCode].empty());

        QTest::keyClick(TextEditor(), Qt::Key_Down); // the arrow keys move on
        QCOMPARE(rules_->cells[4][kCode], std::string("789"));
        QCOMPARE(grid_->CellText({4, kCode}), QString("789"));
        QCOMPARE(Current(), (GridCell{5, kCode}));
        QVERIFY(TextEditor());
    }

    void aCellTheRulesRefuseSendsTheCursorOn() {
        Click({6, kKind}); // no code yet
        QCOMPARE(Current(), (GridCell{6, kCode}));
        QVERIFY(TextEditor());
        QVERIFY(grid_->selectionModel()->isSelected(grid_->Model().IndexOf({6, kCode})));
        QVERIFY(!grid_->selectionModel()->isSelected(grid_->Model().IndexOf({6, kKind})));

        Click({7, kNote}); // current, without an editor
        QCOMPARE(Current(), (GridCell{7, kNote}));
        QVERIFY(!grid_->OpenEditor());
    }

    void enterMovesWhereTheRulesSay() {
        Click({8, kCode});
        QTest::keyClicks(TextEditor(), "42");
        QTest::keyClick(TextEditor(), Qt::Key_Return);
        QApplication::processEvents();
        QCOMPARE(rules_->cells[8][kCode], std::string("42"));
        QCOMPARE(Current(), (GridCell{8, kKind}));
        auto* list = qobject_cast<QComboBox*>(grid_->OpenEditor());
        QVERIFY(list);
        QCOMPARE(list->currentText(), QString("x")); // the first for an empty cell

        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Enter);
        QCOMPARE(rules_->cells[8][kKind], std::string("y"));
        QVERIFY(!grid_->OpenEditor());
        QVERIFY(after_->hasFocus()); // out of the grid, not to its next cell
    }

    void enterOnTheGridWithoutAnEditorMovesAsInTheCell() {
        Click({7, kNote});
        QVERIFY(grid_->hasFocus());
        QTest::keyClick(grid_, Qt::Key_Return);
        QVERIFY(after_->hasFocus());
    }

    void scrollingByHandStoresTheCellAndClosesItsEditor() {
        Click({1, kCode});
        QTest::keyClicks(TextEditor(), "5");
        grid_->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(rules_->cells[1][kCode], std::string("5"));
        QVERIFY(!grid_->OpenEditor());

        // Clicking the current cell enters it again.
        grid_->scrollToTop();
        Click({1, kCode});
        QVERIFY(TextEditor());
        QCOMPARE(TextEditor()->text(), QString("5"));
    }

    void commitStoresTheOpenEditorOnceAndKeepsItOpen() {
        Click({3, kCode});
        QTest::keyClicks(TextEditor(), "9");
        rules_->commits.clear();
        grid_->CommitEditing();
        QCOMPARE(rules_->cells[3][kCode], std::string("9"));
        QCOMPARE(rules_->commits.size(), std::size_t(1));
        QVERIFY(TextEditor());
    }
};

QTEST_MAIN(CellGridTest)
#include "cell_grid_test.moc"
