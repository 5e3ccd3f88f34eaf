// Edit > Undo and Redo in the main window as the program puts it together: each change of the
// records is one step that puts back exactly the records before and after it, named after the
// change in the language selected; new data, another file and a read from the radio start the
// history afresh.

#include "editing/record_snapshot.h"
#include "files/contact_book_file.h"
#include "files/saved_copy.h"
#include "support/program_window.h"
#include "support/radio_rig.h"
#include "support/ui_fixture.h"
#include "ui/common/cell_grid_view.h"
#include "ui/editors/frm_commu_book.h"
#include "ui/main/channel_exchange.h"
#include "ui/main/channel_grid.h"
#include "ui/main/file_commands.h"
#include "ui/main/frm_main.h"
#include "ui/main/radio_commands.h"
#include "ui/main/record_history.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;
using krv::test::SimProcess;

namespace {

// Answers with the first of `choices` the box offers, else Cancel.
krv::QuestionBox Answering(std::vector<QMessageBox::StandardButton> choices) {
    // Tries `choices` in the order given. With {No, Ok}, a Yes|No|Cancel box gets No, and an
    // Ok-only box gets Ok.
    return [choices](QWidget*, const QString&, QMessageBox::StandardButtons buttons,
                     QMessageBox::Icon) {
        for (const auto button : choices)
            if (buttons.testFlag(button))
                return button;
        return QMessageBox::Cancel;
    };
}

// Answers the next dialog with `fill`, then the button `button` ("CommandOK", "CommandCancel").
void AnswerDialog(std::function<void(QWidget& dialog)> fill, const char* button = "CommandOK") {
    // `fill` runs first, and then the named button is pressed, all inside the dialog's own event
    // loop.
    krv::test::AnswerNextModal([fill, button](QWidget& dialog) {
        fill(dialog);
        dialog.findChild<QPushButton*>(button)->click();
    });
}

// processEvents lets GoTo finish before the editor is opened. The text is left in the open editor
// without Enter; the tests then expect the dialog's OK to keep it and Cancel to drop it.
void EditGridCell(QWidget& dialog, const char* gridName, krv::GridCell cell, const QString& text) {
    auto& grid = *dialog.findChild<krv::CellGridView*>(gridName);
    grid.GoTo(cell);
    QApplication::processEvents();
    qobject_cast<QLineEdit*>(grid.OpenEditor())->setText(text);
}

// setCurrentIndex alone does not emit `activated`, which Qt sends only for a user's choice. It is
// emitted here so the handlers that wait for a user's pick run as well.
void Choose(QWidget& dialog, const char* list, int index) {
    auto* box = dialog.findChild<QComboBox*>(list);
    box->setCurrentIndex(index);
    emit box->activated(index);
}

} // namespace

class UndoHistoryTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    krv::ProgramPaths paths_ = krv::test::ShippedProgramFolder();
    krv::test::ProgramWindow program_;

    // The grid is looked up by object name on each call, because MakeWindow can replace the
    // window.
    krv::ChannelGrid& Grid() {
        return *program_.window->findChild<krv::ChannelGrid*>("MSFlexGrid1");
    }
    krv::RecordHistory& History() { return *program_.window->findChild<krv::RecordHistory*>(); }
    QAction& Action(const char* name) { return *program_.window->findChild<QAction*>(name); }
    // Covers the codeplug and the app state together, so a change to either counts as a change of
    // the records.
    krv::RecordSnapshot Records() const { return {program_.data->codeplug, program_.data->app}; }
    // Strips the mnemonic marker, so "&Undo Scan" compares as "Undo Scan".
    QString UndoText() { return Action("mnuEditUndo").text().remove('&'); }
    QString RedoText() { return Action("mnuEditRedo").text().remove('&'); }
    fs::path InFolder(const char* name) const { return folder_.filePath(name).toStdString(); }

    // Checks that the entry is enabled before triggering it, because QAction::trigger on a
    // disabled action does nothing and the test would go on as if it had run.
    void Run(const char* name) {
        QAction& entry = Action(name);
        QVERIFY2(entry.isEnabled(), name);
        entry.trigger();
    }

    // Both file boxes name kept.dat, so a Save As followed by an Open reloads exactly what was
    // saved. The channel import reads in.csv, and every export box is cancelled.
    void MakeWindow(const krv::ProgramPaths& paths) {
        program_.Make(paths, folder_.filePath("settings.ini"));
        auto* files = program_.window->findChild<krv::FileCommands*>();
        // No to "save first?"; the other questions are agreed to.
        files->SetQuestionBox(Answering({QMessageBox::No, QMessageBox::Ok}));
        files->SetFileDialogs({
            .openFile = [this](QWidget*, const QString&,
                               const QString&) { return std::optional(InFolder("kept.dat")); },
            .saveFile = [this](QWidget*, const QString&,
                               const QString&) { return std::optional(InFolder("kept.dat")); },
        });
        auto* exchange = program_.window->findChild<krv::ChannelExchange*>();
        exchange->SetQuestionBox(Answering({QMessageBox::Yes, QMessageBox::Ok}));
        exchange->SetFileDialogs({
            .openFile = [this](QWidget*,
                               const QString&) { return std::optional(InFolder("in.csv")); },
            .saveFile = [](QWidget*, const QString&) { return std::optional<fs::path>(); },
        });
        // The radio commands refuse the first question that offers No, and agree to the rest.
        program_.window->findChild<krv::RadioCommands*>()->SetQuestionBox(
            Answering({QMessageBox::No, QMessageBox::Ok, QMessageBox::Yes}));
        program_.window->show();
    }

    // Channel 12 receiving on `megahertz`, through the channel editor.
    void EditChannel12(const char* megahertz) {
        // Selects channel 12 before the entry runs, because mnuEditCH edits the current channel of
        // the grid.
        Grid().SetCurrentCell(12, 1);
        AnswerDialog([megahertz](QWidget& editor) {
            editor.findChild<QLineEdit*>("txtRxFreq")->setText(megahertz);
        });
        Run("mnuEditCH");
    }

    // Channel 12 in use on a repeater frequency, put there as a file would hold it (no step of
    // its own).
    void PutChannel12() {
        // Writes straight into the table, so the history never sees this change. The record goes
        // at index ChannelCount, and the count is then raised by one.
        krv::ChannelTable& table = program_.data->codeplug.channels;
        krv::ChannelRecord channel = krv::NewChannelRecord(12);
        channel.Valid = 1;
        channel.RxFrequency.Assign("046260000");
        table.entries[static_cast<std::size_t>(table.ChannelCount++)] = channel;
    }

    // The radio with every signalling option: its editors are offered.
    void OfferSignalling() {
        program_.data->app.OptionFlags = {1, 1, 1, 0};
        // The window's menus follow the flags only once ApplyOptionFlags runs.
        program_.window->ApplyOptionFlags();
    }

private slots:
    // QtTest calls init before each test slot and cleanup after it. Tests that loop over cases
    // also call them per case.
    void init() { MakeWindow(paths_); }

    void cleanup() { program_.Close(); }

    void everyKindOfChangeIsUndoneAndRedoneWhole() {
        struct Case {
            const char* kind;
            std::function<void()> prepare; // the records as opened, before the change
            std::function<void()> change;  // through the window, as the user makes it
            QString step;
        };
        // Each case names the step text that Undo and Redo must show after the change.
        const Case cases[] = {
            {"channel added", [] {}, [this] { EditChannel12("462.6"); }, "Edit channel 12"},
            {"channel edited", [this] { PutChannel12(); }, [this] { EditChannel12("462.7"); },
             "Edit channel 12"},
            {"channel deleted", [this] { PutChannel12(); },
             [this] {
                 Grid().SetCurrentCell(12, 1);
                 Run("MnuCHDelete");
             },
             "Delete channels"},
            {"channel cut", [this] { PutChannel12(); },
             [this] {
                 Grid().SetCurrentCell(12, 1);
                 Run("MnuCHCut");
             },
             "Cut channels"},
            {"channel pasted",
             [this] {
                 PutChannel12();
                 program_.window->ShowListByData();
                 Grid().SetCurrentCell(12, 1);
                 Run("MnuCHCopy"); // a copy changes nothing
             },
             [this] {
                 Grid().SetCurrentCell(13, 1);
                 Run("MnuCHPaste");
             },
             "Paste channels"},
            {"channels imported",
             [this] {
                 // The header plus one row for location 12 is what mnuFileImportChannels reads
                 // through the in.csv file box set in MakeWindow.
                 std::ofstream(InFolder("in.csv"), std::ios::binary)
                     << "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                        "DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,"
                        "RPT1CALL,RPT2CALL,DVCODE\r\n"
                        "12,NEW,462.650000,,,,,,,,,,NFM,12.50,,1.0W,,,,,\r\n";
             },
             [this] { Run("mnuFileImportChannels"); }, "Import channels"},
            {"function settings", [] {},
             [this] {
                 AnswerDialog([](QWidget& editor) { Choose(editor, "cmbExtendedChannels", 1); });
                 Run("MnuViewSetMode");
             },
             "Function Settings"},
            {"DTMF", [this] { OfferSignalling(); },
             [this] {
                 AnswerDialog([](QWidget& editor) {
                     editor.findChild<QLineEdit*>("txtOwnId")->setText("321");
                 });
                 Run("MnuViewDTMF");
             },
             "DTMF"},
            {"2-Tone",
             [this] {
                 OfferSignalling();
                 auto& codes = program_.data->codeplug.settings.twoTone.Codes;
                 // Copies the code that new data holds in row 0 into row 5, so clearing row 5's
                 // first cell in the editor is a real change.
                 codes[5] = codes[0];
             },
             [this] {
                 AnswerDialog([](QWidget& editor) {
                     EditGridCell(editor, "grdTwoTone", {5, 1}, "");
                 });
                 Run("MnuView2Tone");
             },
             "2-Tone"},
            {"5-Tone",
             [this] {
                 OfferSignalling();
                 krv::FiveToneSettings& fiveTone = program_.data->codeplug.settings.fiveTone;
                 fiveTone.OwnId.Assign("67890"); // OK takes only a whole own ID
                 fiveTone.OwnIdLength = 5;
                 krv::FiveToneCode& code = fiveTone.Codes[6];
                 code.EmptyFlag = 0;
                 code.Digits.Assign("12345");
                 code.DigitCount = 5;
             },
             [this] {
                 AnswerDialog([](QWidget& editor) {
                     // Switches to page 2 before looking for the grid, where the 5-Tone codes are
                     // edited.
                     editor.findChild<QTabWidget*>("tabPages")->setCurrentIndex(2);
                     EditGridCell(editor, "grdFiveTone", {6, 2}, "");
                 });
                 Run("MnuView5Tone");
             },
             "5-Tone"},
            {"scan", [] {},
             [this] {
                 AnswerDialog([](QWidget& editor) { Choose(editor, "cmbScanMode", 1); });
                 Run("MnuViewScan");
             },
             "Scan"},
            {"alarm", [] {},
             [this] {
                 AnswerDialog([](QWidget& editor) { Choose(editor, "cmbCycles", 4); });
                 Run("MnuViewAlert");
             },
             "Emergency Alarm"},
            {"contact book", [] {},
             [this] {
                 AnswerDialog([](QWidget& editor) {
                     EditGridCell(editor, "grdBook", {3, 2}, "NEW");
                 });
                 Run("MnuCommBook");
             },
             "Contact Book"},
            {"contact book imported",
             [this] {
                 krv::ContactBook book;
                 krv::ResetContactBook(book);
                 book[0].Code.Assign("777");
                 book[0].Name.Assign("FILE");
                 QVERIFY(krv::SaveContactBookFile(InFolder("in.cb"), book));
             },
             [this] {
                 const fs::path file = InFolder("in.cb");
                 AnswerDialog([file](QWidget& editor) {
                     // Replaces the editor's own open box with one that returns in.cb, then
                     // presses its import button before AnswerDialog presses OK.
                     qobject_cast<krv::FrmCommuBook*>(&editor)->SetFileDialogs(
                         {.openFile = [file](QWidget*) { return std::optional(file); },
                          .saveFile = {}});
                     editor.findChild<QPushButton*>("CommandInput")->click();
                 });
                 Run("MnuCommBook");
             },
             "Contact Book"},
            {"band", [] {},
             [this] {
                 AnswerDialog([](QWidget& editor) {
                     auto* bands = editor.findChild<QComboBox*>("cmbBand");
                     // Switches between index 0 and 1, so the band always changes, whichever one
                     // was current.
                     bands->setCurrentIndex(bands->currentIndex() == 0 ? 1 : 0);
                     // OK asks before the new band's data replaces the channels.
                     krv::test::AnswerNextModal([](QWidget& box) {
                         qobject_cast<QMessageBox*>(&box)->button(QMessageBox::Ok)->click();
                     });
                 });
                 Run("MnuModelInfo");
             },
             "Model and Band"},
        };
        // Each case gets a window of its own: init() here and cleanup() at the end. No step or
        // state carries over from one case to the next.
        for (const Case& c : cases) {
            init();
            c.prepare();
            // The prepare step wrote straight into the data, so the grid is refilled to show it
            // before the change starts from it.
            program_.window->ShowListByData();
            History().Clear(); // as the data was opened
            const krv::RecordSnapshot before = Records();

            c.change();

            const krv::RecordSnapshot after = Records();
            // The change must have altered the records, otherwise the undo checks below would pass
            // without doing anything.
            QVERIFY2(!(after == before), c.kind);
            QCOMPARE(UndoText(), "Undo " + c.step);
            Run("mnuEditUndo");
            QVERIFY2(Records() == before, c.kind);
            QVERIFY2(!Action("mnuEditUndo").isEnabled(), c.kind); // one change, one step
            QCOMPARE(RedoText(), "Redo " + c.step);
            Run("mnuEditRedo");
            QVERIFY2(Records() == after, c.kind);
            QVERIFY2(!Action("mnuEditRedo").isEnabled(), c.kind);
            cleanup();
        }
    }

    // All cases share one window and one `before` snapshot, so any case that leaves a trace fails
    // every check after it.
    void cancelInAnEditorMakesNoStep() {
        struct Case {
            const char* entry;
            std::function<void(QWidget& editor)> change;
        };
        const Case cases[] = {
            {"mnuEditCH",
             [](QWidget& editor) { editor.findChild<QLineEdit*>("txtRxFreq")->setText("462.6"); }},
            {"MnuViewSetMode", [](QWidget& editor) { Choose(editor, "cmbExtendedChannels", 1); }},
            {"MnuViewDTMF",
             [](QWidget& editor) { editor.findChild<QLineEdit*>("txtOwnId")->setText("321"); }},
            {"MnuViewScan", [](QWidget& editor) { Choose(editor, "cmbScanMode", 1); }},
            {"MnuViewAlert", [](QWidget& editor) { Choose(editor, "cmbCycles", 4); }},
            {"MnuCommBook",
             [](QWidget& editor) {
                 EditGridCell(editor, "grdBook", {3, 2}, "NEW");
             }},
            {"MnuModelInfo",
             [](QWidget& editor) {
                 auto* bands = editor.findChild<QComboBox*>("cmbBand");
                 bands->setCurrentIndex(bands->currentIndex() == 0 ? 1 : 0);
             }},
        };
        // Makes the DTMF editor available, and selects the channel that mnuEditCH will open.
        OfferSignalling();
        Grid().SetCurrentCell(12, 1);
        const krv::RecordSnapshot before = Records();
        for (const Case& c : cases) {
            AnswerDialog(c.change, "CommandCancel");
            Run(c.entry);
            QVERIFY2(Records() == before, c.entry);
            QVERIFY2(!Action("mnuEditUndo").isEnabled(), c.entry);
        }
    }

    // Two edits followed by two undos. The data counts as modified until the history is back at
    // the state it was opened in.
    void undoingBackToTheSavedStateIsNotModified() {
        const krv::RecordSnapshot saved = Records();
        EditChannel12("462.6");
        EditChannel12("462.7");
        QVERIFY(krv::IsDataModified(program_.data->context));
        // The grid shows the receive frequency with five decimals: 462.7 shows as "462.70000".
        QCOMPARE(Grid().CellText(12, 1), QString("462.70000"));
        Run("mnuEditUndo");
        QCOMPARE(Grid().CellText(12, 1), QString("462.60000")); // the grid shows the step
        QVERIFY(krv::IsDataModified(program_.data->context));
        Run("mnuEditUndo");
        QVERIFY(Records() == saved);
        QVERIFY(!krv::IsDataModified(program_.data->context));
        QVERIFY(!program_.window->isWindowModified());
        QVERIFY(!Action("mnuEditUndo").isEnabled());
    }

    // A save keeps the history: undoing past it makes the data modified again, redoing back to
    // it clears the mark.
    void undoAfterASaveMarksTheDataModified() {
        EditChannel12("462.6");
        // Saves to kept.dat through the scripted save box, which clears the modified mark without
        // dropping the history.
        Run("mnuFileSaveAs");
        QVERIFY(!program_.window->isWindowModified());
        Run("mnuEditUndo");
        QVERIFY(program_.window->isWindowModified());
        // Channel 12 is empty in new data, so undoing the only edit empties the cell again.
        QCOMPARE(Grid().CellText(12, 1), QString());
        Run("mnuEditRedo");
        QVERIFY(!program_.window->isWindowModified());
        QCOMPARE(Grid().CellText(12, 1), QString("462.60000"));
    }

    // New data, initialised data and an opened file each start the history afresh, even when
    // the records came out as they were; an Open cancelled in its file box keeps it.
    void freshDataClearsTheHistory() {
        EditChannel12("462.6");
        Run("mnuFileSaveAs"); // kept.dat holds the records as they are
        auto* files = program_.window->findChild<krv::FileCommands*>();
        files->SetFileDialogs({
            .openFile = [](QWidget*, const QString&,
                           const QString&) { return std::optional<fs::path>(); },
            .saveFile = {},
        });
        // The open box returns no file here, which counts as a cancelled Open, so Undo must stay
        // available.
        Run("mnuFileOpen");
        QVERIFY(Action("mnuEditUndo").isEnabled());
        files->SetFileDialogs({
            .openFile = [this](QWidget*, const QString&,
                               const QString&) { return std::optional(InFolder("kept.dat")); },
            .saveFile = {},
        });
        // The same file is opened again: its records equal the current ones, yet the history still
        // starts afresh.
        Run("mnuFileOpen"); // the same records again
        QVERIFY(!Action("mnuEditUndo").isEnabled());
        // Each entry follows a fresh edit, so there is a step for it to clear. The "save first?"
        // question gets No from Answering.
        for (const char* entry : {"mnuFileNew", "MnuSetInit"}) {
            EditChannel12("462.8");
            QVERIFY(Action("mnuEditUndo").isEnabled());
            Run(entry);
            QVERIFY2(!Action("mnuEditUndo").isEnabled(), entry);
            QVERIFY2(!Action("mnuEditRedo").isEnabled(), entry);
            QVERIFY2(!program_.window->isWindowModified(), entry);
        }
    }

    void openedFileIsTheStateUndoReturnsTo() {
        EditChannel12("462.6");
        Run("mnuFileSaveAs");
        // Reopens kept.dat, which holds the records with the first edit. That opened state is the
        // point Undo must return to.
        Run("mnuFileOpen");
        const krv::RecordSnapshot opened = Records();
        EditChannel12("462.7");
        QVERIFY(program_.window->isWindowModified());
        Run("mnuEditUndo");
        QVERIFY(Records() == opened);
        QVERIFY(!program_.window->isWindowModified());
        QVERIFY(!Action("mnuEditUndo").isEnabled());
    }

    // A read replaces the records with the radio's: the history starts afresh. A read that
    // failed changed nothing, and the history stays.
    void readFromTheRadioClearsTheHistoryOnlyWhenItSucceeded() {
        struct Case {
            const char* kind;
            std::vector<std::string> simulator;
            bool succeeds;
        };
        const Case cases[] = {
            {"read", {"--demo"}, true},
            {"read that failed", {"--demo", "--fault", "no-reply@read:0x0800*99"}, false},
        };
        for (const Case& c : cases) {
            init();
            // These options come first, followed by each case's own simulator arguments.
            std::vector<std::string> args = {"--baud", "0", "--delivery", "bytes"};
            args.insert(args.end(), c.simulator.begin(), c.simulator.end());
            SimProcess sim({args, std::nullopt, false});
            program_.data->app.comDevice = sim.DevicePath();
            EditChannel12("462.6");
            const krv::RecordSnapshot edited = Records();

            // A failing read must leave the records as edited, and the history with them.
            Run("mnuProRead");

            // Checks that no progress window is left open, so the read has ended before the
            // history is checked.
            QVERIFY2(program_.window->findChild<krv::RadioCommands*>()->ProgressWindow() == nullptr,
                     c.kind);
            // Undo is still available, and the records are still the edited ones, only when the
            // read failed.
            QCOMPARE(Action("mnuEditUndo").isEnabled(), !c.succeeds);
            QCOMPARE(Records() == edited, !c.succeeds);
            if (!c.succeeds) {
                QCOMPARE(UndoText(), QString("Undo Edit channel 12"));
                Run("mnuEditUndo");
                QCOMPARE(Grid().CellText(12, 1), QString());
            }
            cleanup();
        }
    }

    // A change the history did not see made (a read ending behind the window) is a step of its
    // own: undoing an earlier step never takes it back with it.
    void aChangeMadeOutsideACommandIsAStepOfItsOwn() {
        EditChannel12("462.6");
        const krv::RecordSnapshot edited = Records();
        // Changes a field directly, outside any command, after the recorded edit.
        program_.data->codeplug.embedded.SerialNumber.Assign("SN0042");
        const krv::RecordSnapshot outside = Records();
        // The first undo takes back only the direct change. The second undo then takes back the
        // channel edit.
        Run("mnuEditUndo");
        QVERIFY(Records() == edited);
        Run("mnuEditUndo");
        QCOMPARE(Grid().CellText(12, 1), QString());
        QVERIFY(!Action("mnuEditUndo").isEnabled());
        // Two redos bring back both steps, ending at the records that included the direct change.
        Run("mnuEditRedo");
        Run("mnuEditRedo");
        QVERIFY(Records() == outside);
    }

    // The embedded information read ends behind the window, after its command: the
    // information read is a step of its own, and undoing it leaves the earlier edit.
    void embeddedInformationReadIsAStepOfItsOwn() {
        // An all-zero image of the full size. The serial is copied in at offset 0x0020, where the
        // test later expects the read to find it.
        krv::test::Bytes memory(krv::CodeplugImage::kSize, 0x00);
        std::fill_n(memory.begin() + 0x004C, 4, 0xFF); // no password
        const std::string serial = "SN0042";
        std::copy(serial.begin(), serial.end(), memory.begin() + 0x0020);
        SimProcess sim({{"--baud", "0", "--delivery", "bytes"}, memory, false});
        program_.data->app.comDevice = sim.DevicePath();
        EditChannel12("462.6");
        const krv::RecordSnapshot edited = Records();
        int shown = 0;
        // Closes the information viewer when it appears and counts how many times it was shown.
        krv::test::AnswerNextModal([&shown](QWidget& viewer) {
            ++shown;
            viewer.findChild<QPushButton*>("CommandClose")->click();
        });

        Run("MnuEMg");

        // The read ends asynchronously, behind the window, so the test waits for the viewer
        // instead of checking right after Run.
        QTRY_COMPARE_WITH_TIMEOUT(shown, 1, 60000); // a stuck read fails instead of hanging
        QCOMPARE(program_.data->codeplug.embedded.SerialNumber.Stripped(), serial);
        QCOMPARE(UndoText(), QString("Undo Read Embedded Information"));
        Run("mnuEditUndo");
        QVERIFY(Records() == edited);
        QCOMPARE(UndoText(), QString("Undo Edit channel 12"));
    }

    // Settings > Language: the Undo and Redo entries and the steps they name are in the new
    // language at once.
    void undoAndRedoFollowALanguageChange() {
        // A program folder of its own: the language choice is written beside the program.
        QTemporaryDir program;
        // Copies both language files and links the shipped Init folder, so that the language
        // choice written beside this program does not touch the shipped folder.
        const fs::path shipped = paths_.ProgramFolder();
        const fs::path copy = program.path().toStdString();
        fs::create_directories(copy / "language");
        for (const char* file : {"language/english.ini", "language/chinese.ini"})
            fs::copy_file(shipped / file, copy / file);
        fs::create_directory_symlink(paths_.InitFolder(), copy / "Init");
        const krv::ProgramPaths paths(copy / "krv660-cps", {});
        // Replaces the window made by init with one using this folder.
        MakeWindow(paths);

        EditChannel12("462.6");
        AnswerDialog([](QWidget& editor) { Choose(editor, "cmbScanMode", 1); });
        Run("MnuViewScan");
        // After the undo there is one step on each side: the channel edit to undo and the scan
        // change to redo.
        Run("mnuEditUndo");
        QCOMPARE(UndoText(), QString("Undo Edit channel 12"));
        QCOMPARE(RedoText(), QString("Redo Scan"));

        krv::test::AnswerNextModal([](QWidget& dialog) {
            // Picks index 1 in the language list. The texts expected afterwards show that this
            // selects Chinese.
            dialog.findChild<QComboBox*>("Combo1")->setCurrentIndex(1);
            dialog.findChild<QPushButton*>("CommandOK")->click();
        });
        Run("MnuSetLanguage");

        // These compare the whole entry text, mnemonic included, since UndoText and RedoText would
        // remove the '&'.
        QCOMPARE(Action("mnuEditUndo").text(), QString::fromUtf8("撤销(&U) 编辑信道 12"));
        QCOMPARE(Action("mnuEditRedo").text(), QString::fromUtf8("重做(&R) 扫描信息"));
        Run("mnuEditRedo");
        QCOMPARE(Action("mnuEditUndo").text(), QString::fromUtf8("撤销(&U) 扫描信息"));
        QVERIFY(!Action("mnuEditRedo").isEnabled());
        // With nothing left to redo, the entry shows only its bare name, with no step after it.
        QCOMPARE(Action("mnuEditRedo").text(), QString::fromUtf8("重做(&R)"));
        program_.Close(); // before its program folder goes
    }
};

// Creates the QApplication and runs the slots, calling init and cleanup around each one.
QTEST_MAIN(UndoHistoryTest)
#include "undo_history_test.moc"
