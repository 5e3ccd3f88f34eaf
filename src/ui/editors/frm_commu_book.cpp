/*
 * A modal editor for the contact book. A grid edits a working copy of the book, import and export
 * buttons load or save that copy through file-name callbacks that can be replaced, and OK copies
 * the working copy into the book. The grid reaches the working copy only through the grid rules,
 * which hold edit_. Every file operation and OK first commits the cell being edited, so the
 * working copy includes it. Whichever way the dialog closes, done sorts the book. ContactBookTable
 * builds the same headings and cells from a copy for printing.
 */
#include "ui/editors/frm_commu_book.h"

#include "app/built_in_messages.h"
#include "files/contact_book_file.h"
#include "ui/common/apply_language.h"
#include "ui/common/cell_grid_view.h"
#include "ui/common/ok_cancel_buttons.h"
#include "ui/common/twips.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <utility>

namespace krv {

namespace {

// Grid measures, in twips.
constexpr int kColumnWidths[] = {500, 1000, 1500};
constexpr int kGridHeight = 5000;

// An empty name from a file box means it was cancelled.
std::optional<std::filesystem::path> ChosenPath(const QString& name) {
    if (name.isEmpty())
        return std::nullopt;
    return std::filesystem::path(name.toStdString());
}

// With auto-default off, a focused import or export button does not become the default button that
// Enter presses.
QPushButton* NewButton(QWidget& parent, const char* name, int key) {
    auto* button = TextKey(new QPushButton(&parent), key);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

} // namespace

BookFileDialogs StandardBookFileDialogs() {
    BookFileDialogs dialogs;
    dialogs.openFile = [](QWidget* parent) {
        return ChosenPath(QFileDialog::getOpenFileName(parent));
    };
    // The save box proposes the current book path as the file name.
    dialogs.saveFile = [](QWidget* parent, const std::filesystem::path& proposed) {
        return ChosenPath(
            QFileDialog::getSaveFileName(parent, {}, QString::fromStdString(proposed.string())));
    };
    return dialogs;
}

// The members are initialised in declaration order. edit_ is copied from the book before
// gridRules_ binds to it, and the grid is created afterwards from those rules.
FrmCommuBook::FrmCommuBook(const AppState& app, ContactBook& book, std::filesystem::path& bookPath,
                           MessageSink& messages, QWidget* parent)
    : QDialog(parent)
    , app_(app)
    , book_(book)
    , bookPath_(bookPath)
    , messages_(messages)
    , dialogs_(StandardBookFileDialogs())
    , edit_(book)
    , gridRules_(app.texts, edit_) {
    setObjectName("FrmCommuBook");
    TextKey(this, LanguageKey(1800));

    grid_ = new CellGridView(gridRules_, this);
    grid_->setObjectName("grdBook");
    // As wide as its columns and the scroll bar beside them.
    int width = grid_->verticalScrollBar()->sizeHint().width() + 2 * grid_->frameWidth();
    for (int column = 0; column < ContactBookGridRules::kColumnCount; ++column) {
        // Fixed sections stop the user from widening a column past the grid's fixed width.
        grid_->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
        grid_->setColumnWidth(column, TwipsToPixelsX(*grid_, kColumnWidths[column]));
        width += grid_->columnWidth(column);
    }
    grid_->setFixedSize(width, TwipsToPixelsY(*grid_, kGridHeight));

    QPushButton* import = NewButton(*this, "CommandInput", LanguageKey(1802));
    QPushButton* exportButton = NewButton(*this, "CommandOutput", LanguageKey(1803));
    connect(import, &QPushButton::clicked, this, [this] { OnImport(); });
    connect(exportButton, &QPushButton::clicked, this, [this] { OnExport(); });
    auto* fileButtons = new QHBoxLayout;
    fileButtons->addWidget(import);
    fileButtons->addWidget(exportButton);
    fileButtons->addStretch();

    auto* fields = new QVBoxLayout;
    fields->addWidget(grid_);
    fields->addLayout(fileButtons);
    LayOutAboveOkCancel(*this, fields, [this] { OnOk(); });
    ApplyLanguage(*this, app.texts);
}

void FrmCommuBook::SetFileDialogs(BookFileDialogs dialogs) {
    dialogs_ = std::move(dialogs);
}

void FrmCommuBook::ShowFileError() {
    messages_.ShowMessage(BuiltInMessages(BuiltInMessage::FileError, app_.LanguageIndex));
}

// A file that is missing, shorter than a contact book or unreadable changes nothing: neither
// the working copy nor the file, which is never created here.
void FrmCommuBook::OnImport() {
    const std::optional<std::filesystem::path> path = dialogs_.openFile(this);
    if (!path)
        return;
    // A cell still open in the grid is committed before the file is loaded over the working copy.
    grid_->CommitEditing();
    if (!LoadContactBookFile(*path, edit_)) {
        ShowFileError();
        return;
    }
    // After a successful load, the path is remembered and becomes the name the next export
    // proposes. This change to the caller's path holds even if the dialog is later cancelled.
    bookPath_ = *path;
    grid_->ShowRecord();
}

void FrmCommuBook::OnExport() {
    const std::optional<std::filesystem::path> path = dialogs_.saveFile(this, bookPath_);
    if (!path)
        return;
    // The open cell is committed so the written file includes it.
    grid_->CommitEditing();
    if (!SaveContactBookFile(*path, edit_)) {
        ShowFileError();
        return;
    }
    bookPath_ = *path;
}

void FrmCommuBook::OnOk() {
    grid_->CommitEditing();
    // Only this step changes the caller's book; Cancel leaves it as it was.
    book_ = edit_;
    accept();
}

void FrmCommuBook::done(int result) {
    // The sort runs on the caller's book for every result: after OK it is the copied working copy,
    // after Cancel it is the unchanged book.
    SortContactBook(book_);
    QDialog::done(result);
}

ShownTable ContactBookTable(const AppState& app, const ContactBook& book) {
    // The grid rules take a book they can change, so they are given a copy and the caller's book
    // stays as it is.
    ContactBook copy = book;
    const ContactBookGridRules rules(app.texts, copy);
    ShownTable table;
    table.title = QString::fromStdString(app.texts.GetLanguageText(LanguageKey(1800)));
    for (int column = 0; column < rules.ColumnCount(); ++column)
        table.headings << QString::fromStdString(rules.Heading(column));
    for (int row = 0; row < rules.RowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < rules.ColumnCount(); ++column)
            cells << QString::fromStdString(rules.CellText({row, column}));
        table.rows.push_back(cells);
    }
    return table;
}

bool OpenContactBook(QWidget* parent, const AppState& app, ContactBook& book,
                     std::filesystem::path& bookPath, MessageSink& messages) {
    FrmCommuBook dialog(app, book, bookPath, messages, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace krv
