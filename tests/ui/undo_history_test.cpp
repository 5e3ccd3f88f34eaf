// Edit > Undo and Redo in the main window as the program puts it together: each change of the
// records is one step that puts back exactly the records before and after it.

#include "app/language_choice.h"
#include "editing/record_snapshot.h"
#include "files/new_data.h"
#include "files/saved_copy.h"
#include "program_parts.h"
#include "support/ui_fixture.h"
#include "ui/main/channel_grid.h"
#include "ui/main/frm_main.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

class UndoHistoryTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    std::unique_ptr<krv::ProgramData> data_;
    krv::ProgramPaths paths_ = krv::test::ShippedProgramFolder();
    std::unique_ptr<krv::SettingsStore> settings_;
    std::unique_ptr<krv::frmMain> window_;

    krv::ChannelGrid& Grid() { return *window_->findChild<krv::ChannelGrid*>("MSFlexGrid1"); }
    QAction& Action(const char* name) { return *window_->findChild<QAction*>(name); }
    krv::RecordSnapshot Records() const { return {data_->codeplug, data_->app}; }

    // Channel 12 receiving on `megahertz`, through the channel editor.
    void EditChannel12(const char* megahertz) {
        Grid().SetCurrentCell(12, 1);
        krv::test::AnswerNextModal([megahertz](QWidget& editor) {
            editor.findChild<QLineEdit*>("txtRxFreq")->setText(megahertz);
            editor.findChild<QPushButton*>("CommandOK")->click();
        });
        Action("mnuEditCH").trigger();
    }

private slots:
    void init() {
        data_ = std::make_unique<krv::ProgramData>();
        krv::SelectLanguage(data_->app, paths_, 1);
        krv::NewData(data_->context, paths_.InitFolder());
        krv::TakeSavedCopy(data_->context);
        settings_ = std::make_unique<krv::SettingsStore>(
            krv::SettingsStore::InFile(folder_.filePath("settings.ini")));
        window_ = std::make_unique<krv::frmMain>(data_->app, paths_, *settings_);
        krv::InstallMainWindowParts(*window_, *data_, paths_);
        window_->show();
    }

    void cleanup() {
        window_.reset();
        data_.reset();
    }

    void everyKindOfChangeIsUndoneAndRedoneWhole() {
        struct Case {
            const char* kind;
            std::function<void()> change;
            QString step;
        };
        const Case cases[] = {
            {"channel editor", [this] { EditChannel12("462.6"); }, "Undo Edit channel 12"},
            {"cut",
             [this] {
                 EditChannel12("462.6");
                 Grid().SetCurrentCell(12, 1);
                 Action("MnuCHCut").trigger();
             },
             "Undo Cut"},
        };
        for (const Case& c : cases) {
            init();
            c.change();
            const krv::RecordSnapshot after = Records();
            QAction& undo = Action("mnuEditUndo");
            QAction& redo = Action("mnuEditRedo");
            QVERIFY2(undo.isEnabled(), c.kind);
            QVERIFY2(undo.text().remove('&').startsWith(c.step), qPrintable(undo.text()));
            undo.trigger();
            QVERIFY2(!(Records() == after), c.kind);
            QVERIFY2(redo.isEnabled(), c.kind);
            redo.trigger();
            QVERIFY2(Records() == after, c.kind);
            cleanup();
        }
    }

    void undoingBackToTheSavedStateIsNotModified() {
        const krv::RecordSnapshot saved = Records();
        EditChannel12("462.6");
        EditChannel12("462.7");
        QVERIFY(krv::IsDataModified(data_->context));
        QCOMPARE(Grid().CellText(12, 1), QString("462.70000"));
        Action("mnuEditUndo").trigger();
        QCOMPARE(Grid().CellText(12, 1), QString("462.60000")); // the grid shows the step
        QVERIFY(krv::IsDataModified(data_->context));
        Action("mnuEditUndo").trigger();
        QVERIFY(Records() == saved);
        QVERIFY(!krv::IsDataModified(data_->context));
        QVERIFY(!window_->isWindowModified());
        QVERIFY(!Action("mnuEditUndo").isEnabled());
    }

    void newDataClearsTheHistory() {
        EditChannel12("462.6");
        krv::TakeSavedCopy(data_->context); // as after saving: nothing to offer to save
        QVERIFY(Action("mnuEditUndo").isEnabled());
        Action("MnuSetInit").trigger();
        QVERIFY(!Action("mnuEditUndo").isEnabled());
        QVERIFY(!Action("mnuEditRedo").isEnabled());
    }
};

QTEST_MAIN(UndoHistoryTest)
#include "undo_history_test.moc"
