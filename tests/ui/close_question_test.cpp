// Closing the main window: the question about modified data, the shutdown and the other windows.

#include "app/built_in_messages.h"
#include "files/new_data.h"
#include "support/ui_fixture.h"
#include "ui/main/file_commands.h"
#include "ui/main/frm_main.h"

#include <QAction>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

// Registers the button enum with Qt's meta-type system so it can serve as a data column and be
// read with QFETCH.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {

// Discards every message; these tests look only at the question box, the Save box and the window.
class QuietSink : public krv::MessageSink {
public:
    void ShowMessage(const std::string&) override {}
};

} // namespace

// init recreates the fixture, the temporary folder, the codeplug and the document before every
// test and data row, so each row starts from fresh, unmodified data in its own folder.
class CloseQuestionTest : public QObject {
    Q_OBJECT

    std::unique_ptr<krv::test::UiFixture> fixture_;
    krv::Codeplug codeplug_;
    krv::DataDocument document_;
    QuietSink messages_;
    std::unique_ptr<QTemporaryDir> folder_; // one for each test row

    krv::DataContext Context() { return {codeplug_, fixture_->app, document_, messages_}; }

    // The main window with its file commands on new data; the Save box answers with `saveAs`.
    krv::FileCommands* Install(krv::frmMain& window, std::optional<std::filesystem::path> saveAs,
                               int& saveBoxes) {
        // New data is created first so the window starts unmodified. The Open box always returns
        // nothing. Each Save box call is counted through saveBoxes, which is held by reference and
        // must outlive the commands.
        krv::NewData(Context(), folder_->filePath("Init").toStdString());
        krv::FileCommands* commands =
            krv::InstallFileCommands(window, Context(), folder_->filePath("Init").toStdString());
        commands->SetFileDialogs({
            .openFile = [](QWidget*, const QString&, const QString&) { return std::nullopt; },
            .saveFile =
                [saveAs, &saveBoxes](QWidget*, const QString&, const QString&) {
                    ++saveBoxes;
                    return saveAs;
                },
        });
        return commands;
    }

private slots:
    void init() {
        fixture_ = std::make_unique<krv::test::UiFixture>();
        folder_ = std::make_unique<QTemporaryDir>();
        codeplug_ = krv::Codeplug{};
        document_ = krv::DataDocument{};
    }

    // "saved" means a Save box was shown, not that a file was written. In the "save fails" row the
    // box returns no path, nothing is written and the window stays open.
    void closing_data() {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("saveWorks");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("closed");
        QTest::newRow("unmodified: no question")
            << false << QMessageBox::NoButton << true << false << true;
        QTest::newRow("yes saves, then closes") << true << QMessageBox::Yes << true << true << true;
        QTest::newRow("yes, save fails: stays")
            << true << QMessageBox::Yes << false << true << false;
        QTest::newRow("no closes unsaved") << true << QMessageBox::No << true << false << true;
        QTest::newRow("cancel stays") << true << QMessageBox::Cancel << true << false << false;
    }
    void closing() {
        QFETCH(bool, modified);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, saveWorks);
        QFETCH(bool, saved);
        QFETCH(bool, closed);
        fixture_->Select(2);

        krv::frmMain window(fixture_->app, *fixture_->paths, *fixture_->settings);
        const std::filesystem::path file = folder_->filePath("closing.dat").toStdString();
        int saveBoxes = 0;
        krv::FileCommands* commands =
            Install(window, saveWorks ? std::optional(file) : std::nullopt, saveBoxes);
        // Changing an option is what marks the data modified; unmodified rows leave it alone and
        // expect no question.
        if (modified)
            codeplug_.settings.option.Option1705 = 7;
        bool shutdownRan = false;
        connect(&window, &krv::frmMain::ShuttingDown, this, [&] { shutdownRan = true; });
        QStringList questions;
        // Records each question and returns the row's answer. If the buttons or the icon differ
        // from Yes, No and Cancel with a warning, qFatal ends the whole run.
        commands->SetQuestionBox([&](QWidget*, const QString& text,
                                     QMessageBox::StandardButtons buttons, QMessageBox::Icon icon) {
            questions << text;
            if (buttons != (QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) ||
                icon != QMessageBox::Warning)
                qFatal("the question must offer Yes, No and Cancel with a warning");
            return answer;
        });
        window.show();

        // close() returns whether the window accepted the close. ShuttingDown must fire exactly
        // when it did, and the window stays visible otherwise.
        QCOMPARE(window.close(), closed);
        QCOMPARE(questions.size(), modified ? 1 : 0);
        if (modified)
            QCOMPARE(questions.front(),
                     QString::fromStdString(krv::BuiltInMessages(
                         krv::BuiltInMessage::UnsavedChanges, fixture_->app.LanguageIndex)));
        QCOMPARE(saveBoxes > 0, saved);
        // The file exists only when the answer led to a Save box and that box gave a path.
        QCOMPARE(std::filesystem::exists(file), saved && saveWorks);
        QCOMPARE(shutdownRan, closed);
        QCOMPARE(window.isVisible(), !closed);
    }

    // The Exit menu entry goes through the same question: exactly one question is asked, and
    // Cancel keeps the window visible.
    void exitAsksTheSameQuestion() {
        krv::frmMain window(fixture_->app, *fixture_->paths, *fixture_->settings);
        int saveBoxes = 0;
        krv::FileCommands* commands = Install(window, std::nullopt, saveBoxes);
        codeplug_.settings.option.Option1705 = 7;
        int asked = 0;
        commands->SetQuestionBox(
            [&asked](QWidget*, const QString&, QMessageBox::StandardButtons, QMessageBox::Icon) {
                ++asked;
                return QMessageBox::Cancel;
            });
        window.show();
        window.menuBar()->findChild<QAction*>("mnuFileExit")->trigger();
        QCOMPARE(asked, 1);
        QVERIFY(window.isVisible());
    }

    // Closing the main window must also hide an unrelated top-level widget. Showing it and closing
    // it a second time must not emit ShuttingDown again.
    void closingClosesTheOtherWindowsAndShutsDownOnce() {
        QWidget other;
        other.show();
        int shutdowns = 0;
        krv::frmMain window(fixture_->app, *fixture_->paths, *fixture_->settings);
        connect(&window, &krv::frmMain::ShuttingDown, this, [&shutdowns] { ++shutdowns; });
        window.show();
        QVERIFY(window.close());
        QVERIFY(!other.isVisible());
        window.show();
        QVERIFY(window.close());
        QCOMPARE(shutdowns, 1);
    }
};

QTEST_MAIN(CloseQuestionTest)
#include "close_question_test.moc"
