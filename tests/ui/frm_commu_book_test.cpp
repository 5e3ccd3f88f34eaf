// The contact book editor driven by keys and clicks: typed codes and names, the file's bytes
// after an export, imports that succeed or are refused, Cancel, and the sorted book after any
// close.

#include "app/language_choice.h"
#include "files/contact_book_file.h"
#include "frm_dialog_checks.h"
#include "support/radio_rig.h"
#include "support/ui_fixture.h"
#include "ui/common/cell_grid_model.h"
#include "ui/common/cell_grid_view.h"
#include "ui/editors/frm_commu_book.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <iterator>
#include <memory>

namespace {

// Grid column indices: the row's position, the call code and the name.
enum Column { kNumber, kCode, kName };

// Reads the whole file as raw bytes, embedded NULs included, so an exported file can be compared
// byte for byte; a file that can't be opened gives an empty string.
std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace

// init resets the book, the path, the recorded messages and the chosen file before each test, so
// no test sees what an earlier one typed, stored or exported.
class FrmCommuBookTest : public QObject {
    Q_OBJECT

    krv::AppState app_;
    krv::ContactBook book_;
    // The book's path as handed to the dialog; tests expect it to become the exported file after a
    // successful export and to stay "new.cb" after any failure.
    std::filesystem::path bookPath_ = "new.cb";
    // Collects the messages the dialog shows, so refusals are checked by their text in shown
    // without any window coming up.
    krv::test::RecordingSink messages_;
    std::unique_ptr<krv::FrmCommuBook> dialog_;
    QTemporaryDir folder_;
    // What both file dialogs answer; empty stands for a dialog the user left without choosing.
    std::optional<std::filesystem::path> chosen_;

    std::filesystem::path InFolder(const char* name) const {
        return std::filesystem::path(folder_.path().toStdString()) / name;
    }
    krv::CellGridView& Grid() const { return dialog_->Grid(); }

    void Open() {
        // A second Open in the same test replaces the earlier dialog, so the new one shows the
        // book as it was stored.
        dialog_ = std::make_unique<krv::FrmCommuBook>(app_, book_, bookPath_, messages_);
        // Both file dialogs, for import and for export, are replaced by lambdas that return
        // chosen_, so file choices need no modal window.
        dialog_->SetFileDialogs(
            {[this](QWidget*) { return chosen_; },
             [this](QWidget*, const std::filesystem::path&) { return chosen_; }});
        dialog_->show();
        // Key and mouse events only reach an active window; QVERIFY fails the test if activation
        // never happens.
        QApplication::setActiveWindow(dialog_.get());
        QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
    }
    // Clicks a cell and types into its editor (the editor opens with its text selected).
    void Type(int row, int column, const char* keys) {
        // Scrolling to the cell first keeps its visualRect inside the viewport, so the click lands
        // on that cell.
        const QModelIndex index = Grid().Model().IndexOf({row, column});
        Grid().scrollTo(index);
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, Grid().visualRect(index).center());
        // qobject_cast gives null when the open editor is not a line edit, and QVERIFY turns that
        // into a failure.
        auto* editor = qobject_cast<QLineEdit*>(Grid().OpenEditor());
        QVERIFY(editor);
        // Backspace removes the selected text, so the keys replace the cell; with no keys, as for
        // the cleared cell, this only empties it.
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, keys);
    }
    QString Cell(int row, int column) const { return Grid().CellText({row, column}); }
    void Click(const char* button) {
        // Buttons are looked up by object name; a wrong name gives a null widget.
        QTest::mouseClick(dialog_->findChild<QPushButton*>(button), Qt::LeftButton);
    }

private slots:
    // Language 1 is selected once; every text the tests compare, such as "file error." or "Contact
    // Book", comes from it.
    void initTestCase() { krv::SelectLanguage(app_, krv::test::ShippedProgramFolder(), 1); }

    void init() {
        krv::ResetContactBook(book_);
        bookPath_ = "new.cb";
        messages_.shown.clear();
        chosen_.reset();
    }

    // Codes keep only digits ("12a3" becomes "123") and names are shown upper case ("bob" becomes
    // "BOB", "ab1~\\" becomes "AB1").
    void exportWritesTheTypedEntryWithItsNuls() {
        Open();
        Type(5, kCode, "12a3");
        Type(5, kName, "bob");
        Type(6, kCode, ""); // cleared
        Type(0, kName, "ab1~\\");
        QCOMPARE(Cell(5, kCode), QString("123"));
        QCOMPARE(Cell(5, kName), QString("BOB"));
        chosen_ = InFolder("out.cb");
        Click("CommandOutput"); // also stores the cell still being edited
        // The name still in its editor is committed in its stored form.
        QCOMPARE(Cell(0, kName), QString("AB1"));
        const std::string bytes = FileBytes(*chosen_);
        QCOMPARE(bytes.size(), krv::kContactBookFileSize);
        using namespace std::string_literals;
        // Entry n starts at byte 14*n (5*14 = 70): a two-byte little-endian index, then a
        // five-byte code and a seven-byte name, each ended by NUL and padded with spaces.
        QCOMPARE(bytes.substr(70, 14), "\x05\x00"s
                                       "123\0 "s
                                       "BOB\0   "s);
        QCOMPARE(bytes.substr(84 + 2, 5), "\0\0   "s); // cleared in the editor
        QCOMPARE(bytes.substr(98 + 2, 5), "\0    "s);  // never touched
        // A successful export makes the chosen file the book's path.
        QCOMPARE(bookPath_, *chosen_);
        QVERIFY(messages_.shown.empty());
        QCOMPARE(book_[5].Code.Stripped(), std::string()); // only OK stores
    }

    // Codes typed in rows 0, 3 and 7 come back packed into entries 0 to 2 in the order "12",
    // "300", "45678"; the name "LAST" moves with its code.
    void okStoresAndReopeningShowsTheBookSorted() {
        Open();
        Type(0, kCode, "300");
        Type(3, kCode, "12");
        Type(7, kCode, "45678");
        Type(7, kName, "LAST");
        Click("CommandOK");
        // OK stores the book and closes the dialog.
        QVERIFY(!dialog_->isVisible());
        QCOMPARE(book_[0].Code.Stripped(), std::string("12"));
        QCOMPARE(book_[1].Code.Stripped(), std::string("300"));
        QCOMPARE(book_[2].Code.Stripped(), std::string("45678"));
        // Each entry's Index is set to its new position, so the entry typed in row 7 now has Index
        // 2.
        QCOMPARE(book_[2].Index, 2);
        // Only three entries were filled, so row 3 shows an empty code after reopening.
        Open();
        QCOMPARE(Cell(0, kNumber), QString("0"));
        QCOMPARE(Cell(2, kName), QString("LAST"));
        QCOMPARE(Cell(3, kCode), QString());
    }

    // Cancel throws away the imported entry and never stores the typed "55", yet book_ still ends
    // up sorted, so it is compared with a sorted copy of its first state.
    void importFillsOnlyTheWorkingCopy() {
        krv::ContactBook stored;
        krv::ResetContactBook(stored);
        stored[0].Index = 9;
        stored[0].Code.Assign("777");
        stored[0].Name.Assign("FILE");
        chosen_ = InFolder("in.cb");
        // Writes the file the import reads; its entry 0 has Index 9.
        QVERIFY(krv::SaveContactBookFile(*chosen_, stored));
        book_[4].Code.Assign("55");
        const krv::ContactBook before = book_;

        Open();
        Click("CommandInput");
        QCOMPARE(Cell(0, kCode), QString("777"));
        QCOMPARE(Cell(0, kNumber), QString("0")); // the position, not the Index
        Click("CommandCancel");
        krv::ContactBook sorted = before;
        krv::SortContactBook(sorted);
        QVERIFY(book_ == sorted);
    }

    // The "55" is still in its open editor when Import runs; OK storing "777" shows that the
    // import replaced that cell and the pending text was not committed over it.
    void anImportReplacesTheCellBeingEdited() {
        krv::ContactBook stored;
        krv::ResetContactBook(stored);
        stored[0].Code.Assign("777");
        chosen_ = InFolder("in.cb");
        QVERIFY(krv::SaveContactBookFile(*chosen_, stored));
        Open();
        Type(0, kCode, "55");
        Click("CommandInput");
        Click("CommandOK");
        QCOMPARE(book_[0].Code.Stripped(), std::string("777"));
    }

    void refusedImportsChangeNothing_data() {
        // Rows cover a file that does not exist, an empty file, and a file of 1791 '1' bytes.
        QTest::addColumn<int>("size"); // -1: no file at all
        QTest::newRow("missing") << -1;
        QTest::newRow("empty") << 0;
        QTest::newRow("short") << 1791;
    }
    void refusedImportsChangeNothing() {
        QFETCH(int, size);
        chosen_ = InFolder("bad.cb");
        // Removing first keeps a file from an earlier row from being read; removing a path that
        // does not exist is not an error.
        std::filesystem::remove(*chosen_);
        if (size >= 0)
            std::ofstream(*chosen_, std::ios::binary)
                << std::string(static_cast<std::size_t>(size), '1');
        Open();
        // This typed cell must survive the refused import unchanged.
        Type(1, kCode, "42");
        Click("CommandInput");
        // Exactly one message is shown for each refusal.
        QCOMPARE(messages_.shown, std::vector<std::string>{"file error."});
        QCOMPARE(Cell(1, kCode), QString("42"));
        QCOMPARE(bookPath_, std::filesystem::path("new.cb"));
        QCOMPARE(std::filesystem::exists(*chosen_), size >= 0); // never created
        QVERIFY(dialog_->isVisible());
        // OK after a refusal stores the typed "42", which sorting moves from row 1 to entry 0.
        Click("CommandOK");
        QCOMPARE(book_[0].Code.Stripped(), std::string("42"));
    }

    // The printout table is built straight from the book, without a dialog; entry 1 has Index 40
    // yet its row shows "1", the position.
    void thePrintoutGetsTheTableAsTheGridShowsIt() {
        book_[1].Index = 40;
        book_[1].Code.Assign(krv::StoredBookCode("123"));
        book_[1].Name.Assign(krv::StoredBookName("BOB"));
        const krv::ShownTable table = krv::ContactBookTable(app_, book_);
        QCOMPARE(table.title, QString("Contact Book"));
        QCOMPARE(table.headings, (QStringList{"No.", "Call ID", "Name"}));
        QCOMPARE(table.rows.size(), std::size_t{128});
        QCOMPARE(table.rows[1], (QStringList{"1", "123", "BOB"}));
        // All 128 rows are listed; an unused one has an empty code and name.
        QCOMPARE(table.rows[127], (QStringList{"127", "", ""}));
    }

    // The export target's folder does not exist, so writing fails; the dialog stays open, shows
    // one message and keeps the old path.
    void exportFailureKeepsTheDialogOpen() {
        chosen_ = InFolder("no-such-folder/out.cb");
        Open();
        Click("CommandOutput");
        QCOMPARE(messages_.shown, std::vector<std::string>{"file error."});
        QVERIFY(dialog_->isVisible());
        QCOMPARE(bookPath_, std::filesystem::path("new.cb"));
    }
};

QTEST_MAIN(FrmCommuBookTest)
#include "frm_commu_book_test.moc"
