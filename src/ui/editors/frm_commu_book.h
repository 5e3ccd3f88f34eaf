#pragma once

#include "app/app_state.h"
#include "app/message_sink.h"
#include "codeplug/dtmf_settings.h"
#include "editing/contact_book_grid.h"
#include "ui/common/shown_rows.h"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <optional>

class QPushButton;

namespace krv {

class CellGridView;

// Where the contact book editor asks for a file's name: the chosen path, or nothing when the
// box was cancelled. Tests answer in place of the user.
struct BookFileDialogs {
    std::function<std::optional<std::filesystem::path>(QWidget* parent)> openFile;
    std::function<std::optional<std::filesystem::path>(QWidget* parent,
                                                       const std::filesystem::path& proposed)>
        saveFile;
};
BookFileDialogs StandardBookFileDialogs();

// The contact book editor: the 128 entries in a grid edited in place, on a working copy that OK
// stores. Import fills the working copy from a contact book file and export writes it; a file
// that cannot be read or written is refused with "file error." and changes nothing. However
// the dialog closes, the contact book is left sorted by code.
class FrmCommuBook : public QDialog {
    Q_OBJECT

public:
    FrmCommuBook(const AppState& app, ContactBook& book, std::filesystem::path& bookPath,
                 MessageSink& messages, QWidget* parent = nullptr);

    void SetFileDialogs(BookFileDialogs dialogs);
    CellGridView& Grid() const { return *grid_; }

    void done(int result) override;

private:
    void OnImport();
    void OnExport();
    void OnOk();
    void ShowFileError();

    const AppState& app_;
    ContactBook& book_;
    std::filesystem::path& bookPath_;
    MessageSink& messages_;
    BookFileDialogs dialogs_;
    ContactBook edit_;
    ContactBookGridRules gridRules_;
    CellGridView* grid_ = nullptr;
};

// The contact book as the editor's grid shows it, for the printout: every entry's number, code
// and name under the grid's headings.
ShownTable ContactBookTable(const AppState& app, const ContactBook& book);

// Opens the editor modally; true when OK stored the contact book.
bool OpenContactBook(QWidget* parent, const AppState& app, ContactBook& book,
                     std::filesystem::path& bookPath, MessageSink& messages);

} // namespace krv
