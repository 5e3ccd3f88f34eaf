// The file commands with the user's answers and file names given by the test: what each answer
// does to the data in memory and on disk, and that Cancel anywhere leaves both as they were.

#include "files/data_file.h"
#include "files/new_data.h"
#include "files/saved_copy.h"
#include "platform/settings_store.h"
#include "ui/main/file_commands.h"
#include "ui/main/frm_main.h"

#include <QAction>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace krv {
namespace {

namespace fs = std::filesystem;

// Keeps every text passed to ShowMessage instead of displaying it, so a test can compare the
// messages a command produced; init empties it before each test.
class RecordingSink : public MessageSink {
public:
    void ShowMessage(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

// Answers the questions in order and keeps what was asked; an unexpected question is answered
// with Cancel.
struct ScriptedUser {
    // Consumed front first, one per question; once empty, every further question gets Cancel, so
    // an extra question shows up as a cancelled action and a mismatch in `asked`.
    std::deque<QMessageBox::StandardButton> answers;
    // Each question text in the order asked, including questions answered by the Cancel fallback.
    std::vector<QString> asked;
    // What the Open box returns; an empty optional stands for a box the user cancelled.
    std::optional<fs::path> openChoice;
    // What the Save box returns; empty means the Save box was cancelled.
    std::optional<fs::path> saveChoice;
    std::vector<QString> saveBoxNames; // the name each Save box opened with
    // Counts Open boxes shown, so a test can tell whether a Cancel stopped the command before the
    // box appeared.
    int openBoxes = 0;

    // The returned box captures this object's address, so it answers from `answers` as they stand
    // when a question is asked, not when the box was installed.
    QuestionBox Questions() {
        return
            [this](QWidget*, const QString& text, QMessageBox::StandardButtons, QMessageBox::Icon) {
                asked.push_back(text);
                if (answers.empty())
                    return QMessageBox::Cancel;
                const auto answer = answers.front();
                answers.pop_front();
                return answer;
            };
    }

    // The Open box counts itself and hands back `openChoice` through the comma operator; the Save
    // box records the name it was offered before returning `saveChoice`.
    FileDialogs Dialogs() {
        return {
            .openFile = [this](QWidget*, const QString&,
                               const QString&) { return ++openBoxes, openChoice; },
            .saveFile =
                [this](QWidget*, const QString& name, const QString&) {
                    saveBoxNames.push_back(name);
                    return saveChoice;
                },
        };
    }
};

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string FileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

// Each test function runs between init and cleanup on fresh data, a fresh temporary folder and a
// new FileCommands wired to scripted answers, so no real dialog ever opens.
class FileCommandsTest : public QObject {
    Q_OBJECT

private:
    AppState app_;
    Codeplug codeplug_;
    DataDocument document_;
    RecordingSink messages_;
    // Declared after the four objects it refers to, because members are initialised in declaration
    // order.
    DataContext context_{codeplug_, app_, document_, messages_};
    // Replaced in init, so every test writes into its own empty folder.
    std::unique_ptr<QTemporaryDir> folder_;
    ScriptedUser user_;
    // Rebuilt in init and destroyed in cleanup, before the next init replaces the folder and data
    // it uses.
    std::unique_ptr<FileCommands> commands_;
    // Counts DataChanged signals from `commands_`.
    int refreshes_ = 0;

    // A path inside this test's temporary folder.
    fs::path InFolder(const char* name) const {
        return fs::path(folder_->path().toStdString()) / name;
    }

    // Adds channel 9 to the fresh data, so "cleared" and "kept" can be told apart.
    void Modify() {
        // Appends at index ChannelCount and then bumps it: after NewData the count is 1, so
        // channel 9 lands in entries[1] and the count becomes 2.
        ChannelRecord channel = NewChannelRecord(9);
        channel.Valid = 1;
        codeplug_.channels.entries[codeplug_.channels.ChannelCount++] = channel;
        QVERIFY(IsDataModified(context_));
    }

    bool HasChannel9() const { return FindChannel(codeplug_.channels, 9); }

    // A data file holding channel 9, written without touching the data in memory.
    fs::path OtherDataFile() {
        // Works on a copy with its own document and sink, so saving changes neither `document_`'s
        // title nor `messages_`.
        Codeplug other = codeplug_;
        DataDocument otherDocument;
        RecordingSink ignored;
        const DataContext otherContext{other, app_, otherDocument, ignored};
        ChannelRecord channel = NewChannelRecord(9);
        channel.Valid = 1;
        other.channels.entries[other.channels.ChannelCount++] = channel;
        // Saving also leaves other.fre beside it, which fileBoxesStartInASensibleFolder moves
        // along with the .dat file.
        const fs::path file = InFolder("other.dat");
        if (!SaveDataFile(otherContext, file))
            qFatal("cannot write the test data file");
        return file;
    }

    // Saves the data under `name` so it is titled and unmodified.
    fs::path Titled(const char* name) {
        // Saving through `context_` gives the document this file name; the companion .fre file is
        // written too.
        const fs::path file = InFolder(name);
        if (!SaveDataFile(context_, file))
            qFatal("cannot write the test data file");
        return file;
    }

private slots:
    void initTestCase() {
        // Later tests build their expected questions from MSG 9001, so an empty entry would make
        // those comparisons meaningless.
        app_.texts.Load(std::string(KRV_SOURCE_DIR) + "/resources/language/english.ini");
        QVERIFY(!app_.texts.GetLanguageText("MSG", "9001").empty());
    }

    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        codeplug_ = Codeplug{};
        document_ = DataDocument{};
        // The same Init folder is handed to FileCommands below, so its own clearing starts from
        // the same template.
        NewData(context_, InFolder("Init"));
        messages_.shown.clear();
        user_ = ScriptedUser{};
        refreshes_ = 0;
        commands_ = std::make_unique<FileCommands>(nullptr, context_, InFolder("Init"));
        // Connected before any command runs, so `refreshes_` counts every DataChanged from this
        // test.
        connect(commands_.get(), &FileCommands::DataChanged, this, [this] { ++refreshes_; });
        commands_->SetQuestionBox(user_.Questions());
        commands_->SetFileDialogs(user_.Dialogs());
    }

    // Releases FileCommands while the folder and data it refers to still exist.
    void cleanup() { commands_.reset(); }

    // The questions are named: "save" (save modified data first?), "clear" (all data cleared?).
    void newData_data() {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QString>("saveAs"); // Save box answer; empty = cancelled
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<bool>("saved");
        using B = QMessageBox;
        // Question names used in the rows below; "both" is the order the questions are asked in.
        const QStringList clear{"clear"}, save{"save"}, both{"save", "clear"};
        QTest::newRow("unmodified, OK")
            << false << QList<int>{B::Ok} << "" << clear << true << false;
        QTest::newRow("unmodified, Cancel")
            << false << QList<int>{B::Cancel} << "" << clear << false << false;
        QTest::newRow("modified, Cancel")
            << true << QList<int>{B::Cancel} << "" << save << false << false;
        QTest::newRow("modified, No, Cancel")
            << true << QList<int>{B::No, B::Cancel} << "" << both << false << false;
        QTest::newRow("modified, No, OK")
            << true << QList<int>{B::No, B::Ok} << "" << both << true << false;
        QTest::newRow("modified, Yes, Save box cancelled")
            << true << QList<int>{B::Yes} << "" << save << false << false;
        // The subfolder "missing" does not exist, so writing fails and one message is expected.
        QTest::newRow("modified, Yes, saving fails")
            << true << QList<int>{B::Yes} << "missing/keep.dat" << save << false << false;
        QTest::newRow("modified, Yes, saved, Cancel")
            << true << QList<int>{B::Yes, B::Cancel} << "keep.dat" << both << false << true;
        QTest::newRow("modified, Yes, saved, OK")
            << true << QList<int>{B::Yes, B::Ok} << "keep.dat" << both << true << true;
    }

    void newData() {
        QFETCH(bool, modified);
        QFETCH(QList<int>, answers);
        QFETCH(QString, saveAs);
        QFETCH(QStringList, questions);
        QFETCH(bool, cleared);
        QFETCH(bool, saved);
        if (modified)
            Modify();
        for (int answer : answers)
            user_.answers.push_back(QMessageBox::StandardButton(answer));
        if (!saveAs.isEmpty())
            user_.saveChoice = InFolder(saveAs.toUtf8().constData());

        commands_->FileNew();

        // Indexed by `question == "clear"`: "save" picks texts[0] (MSG 9001) and "clear" picks
        // texts[1]; e.g. both gives {MSG 9001, "All data will be cleared."}.
        const QString texts[] = {QString::fromStdString(app_.texts.GetLanguageText("MSG", "9001")),
                                 "All data will be cleared."};
        std::vector<QString> expected;
        for (const QString& question : questions)
            expected.push_back(texts[question == "clear"]);
        QCOMPARE(user_.asked, expected);
        // Channel 9 exists only if Modify added it and the data was then not cleared.
        QCOMPARE(HasChannel9(), modified && !cleared);
        // One DataChanged for clearing and one for saving: "modified, Yes, saved, OK" expects 2,
        // "modified, Cancel" expects 0.
        QCOMPARE(refreshes_, (cleared ? 1 : 0) + (saved ? 1 : 0));
        if (cleared) {
            // Cleared data is back to the single channel NewData leaves.
            QCOMPARE(codeplug_.channels.ChannelCount, 1);
            QVERIFY(document_.untitled);
            QCOMPARE(document_.filePath, fs::path("new.dat"));
            QVERIFY(!IsDataModified(context_));
        }
        QCOMPARE(fs::exists(InFolder("keep.dat")), saved);
        // Only the row whose Save path has no folder produces a message.
        QCOMPARE(messages_.shown.empty(), saveAs != "missing/keep.dat");
    }

    // Unlike FileNew, MnuSetInit never asks the "clear" question; unmodified data asks nothing at
    // all.
    void reinitialisingSkipsTheClearingQuestion_data() {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("cleared");
        using B = QMessageBox;
        QTest::newRow("unmodified: no question") << false << QList<int>{} << true;
        QTest::newRow("modified, No") << true << QList<int>{B::No} << true;
        QTest::newRow("modified, Cancel") << true << QList<int>{B::Cancel} << false;
    }

    void reinitialisingSkipsTheClearingQuestion() {
        QFETCH(bool, modified);
        QFETCH(QList<int>, answers);
        QFETCH(bool, cleared);
        if (modified)
            Modify();
        for (int answer : answers)
            user_.answers.push_back(QMessageBox::StandardButton(answer));
        bool newDataMade = false;
        connect(commands_.get(), &FileCommands::NewDataMade, this, [&] { newDataMade = true; });

        commands_->MnuSetInit();

        // One question per scripted answer: none when unmodified, only the save question when
        // modified.
        QCOMPARE(user_.asked.size(), answers.size());
        QCOMPARE(HasChannel9(), modified && !cleared);
        QCOMPARE(newDataMade, cleared);
        QCOMPARE(refreshes_, cleared ? 1 : 0);
    }

    void openLoadsTheChosenFile() {
        // Data in memory is unmodified after init, so opening asks no question.
        const fs::path file = OtherDataFile();
        user_.openChoice = file;
        commands_->FileOpen();
        QVERIFY(user_.asked.empty());
        QVERIFY(HasChannel9());
        QCOMPARE(commands_->CurrentFileName(), file.string());
        QVERIFY(!document_.untitled);
        QVERIFY(!commands_->DataModified());
        QCOMPARE(refreshes_, 1);
    }

    void openAfterTheUnsavedDataQuestion_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("boxShown");
        QTest::addColumn<bool>("opened");
        QTest::newRow("Cancel: no Open box") << int(QMessageBox::Cancel) << false << false;
        QTest::newRow("No: opens without saving") << int(QMessageBox::No) << true << true;
    }

    void openAfterTheUnsavedDataQuestion() {
        QFETCH(int, answer);
        QFETCH(bool, boxShown);
        QFETCH(bool, opened);
        const fs::path file = OtherDataFile();
        // Kept to prove below that the chosen file is only read, never rewritten.
        const std::string before = FileBytes(file);
        // Renaming channel 0 marks the data modified, so FileOpen first asks about saving it.
        codeplug_.channels.entries[0].Name.Assign("MINE");
        user_.answers = {QMessageBox::StandardButton(answer)};
        user_.openChoice = file;

        commands_->FileOpen();

        QCOMPARE(user_.asked, std::vector<QString>{QString::fromStdString(
                                  app_.texts.GetLanguageText("MSG", "9001"))});
        // Cancel ends the command before the Open box; No goes on to it.
        QCOMPARE(user_.openBoxes, boxShown ? 1 : 0);
        QCOMPARE(HasChannel9(), opened);
        QCOMPARE(codeplug_.channels.entries[0].Name.Stripped() == "MINE", !opened);
        QCOMPARE(FileBytes(file), before);
    }

    void openSavesFirstOnYes() {
        const fs::path mine = Titled("mine.dat");
        codeplug_.channels.entries[0].Name.Assign("MINE");
        // Yes to saving the modified data first, then Ok to overwriting mine.dat.
        user_.answers = {QMessageBox::Yes, QMessageBox::Ok}; // save, overwrite
        user_.openChoice = OtherDataFile();

        commands_->FileOpen();

        QVERIFY(HasChannel9());
        // The renamed channel reached mine.fre, so the data was saved before the other file
        // replaced it.
        QVERIFY(FileBytes(fs::path(mine).replace_extension("fre")).find("MINE") !=
                std::string::npos);
    }

    void openThatFailsKeepsTheData() {
        const fs::path wrongModel = InFolder("wrong.dat");
        // As large as a saved data file (8619 bytes, checked in saveOfUntitledDataAsksForAName),
        // yet holding only 'x' bytes.
        std::ofstream(wrongModel, std::ios::binary) << std::string(8619, 'x');
        Modify();
        // No skips saving the modified data, so only the failed open can affect it.
        user_.answers = {QMessageBox::No};
        user_.openChoice = wrongModel;
        const std::string pathBefore = commands_->CurrentFileName();

        commands_->FileOpen();

        QCOMPARE(messages_.shown,
                 std::vector<std::string>{"file error.\nwrong.dat: not a KRV660 data file."});
        QVERIFY(HasChannel9());
        QCOMPARE(commands_->CurrentFileName(), pathBefore);
        QCOMPARE(refreshes_, 0);

        // A second round: a cancelled Open box must also leave the data as it was and emit
        // nothing.
        user_.answers = {QMessageBox::No};
        user_.openChoice.reset(); // the Open box cancelled
        commands_->FileOpen();
        QVERIFY(HasChannel9());
        QCOMPARE(refreshes_, 0);
    }

    void saveOfUntitledDataAsksForAName() {
        QVERIFY(document_.untitled);
        QVERIFY(!commands_->FileSave()); // Save box cancelled
        QCOMPARE(user_.saveBoxNames.size(), std::size_t(1));
        // The Save box is offered an absolute path ending in new.dat, not a bare file name.
        QCOMPARE(QFileInfo(user_.saveBoxNames.front()).fileName(), "new.dat");
        QVERIFY(QFileInfo(user_.saveBoxNames.front()).isAbsolute());
        QVERIFY(document_.untitled);
        QCOMPARE(refreshes_, 0);

        const fs::path file = InFolder("radio.dat");
        user_.saveChoice = file;
        Modify();
        QVERIFY(commands_->FileSave());
        QVERIFY(user_.asked.empty()); // no overwrite question after the Save box
        QVERIFY(!document_.untitled);
        QCOMPARE(commands_->CurrentFileName(), file.string());
        QCOMPARE(FileBytes(file).size(), std::size_t(8619));
        // The .fre file grows by 116 bytes per channel: two channels after Modify give 232, while
        // first.fre, saved before Modify, holds one channel in 116.
        QCOMPARE(FileBytes(InFolder("radio.fre")).size(), std::size_t(2 * 116));
        QVERIFY(!commands_->DataModified());
        QCOMPARE(refreshes_, 1);
    }

    void saveOverTheCurrentFileAsksFirst_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("written");
        QTest::newRow("OK") << int(QMessageBox::Ok) << true;
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false;
    }

    void saveOverTheCurrentFileAsksFirst() {
        QFETCH(int, answer);
        QFETCH(bool, written);
        const fs::path file = Titled("current.dat");
        const std::string before = FileBytes(InFolder("current.fre"));
        Modify();
        user_.answers = {QMessageBox::StandardButton(answer)};

        // Titled data goes straight to the overwrite question, never to the Save box.
        QCOMPARE(commands_->FileSave(), written);

        QCOMPARE(user_.asked,
                 std::vector<QString>{"\"current.dat\"file will be Overwrite,Continue?"});
        QCOMPARE(user_.saveBoxNames.size(), 0);
        // current.fre changes only when Ok lets the save go ahead.
        QCOMPARE(FileBytes(InFolder("current.fre")) != before, written);
        QCOMPARE(commands_->DataModified(), !written);
    }

    void saveAsWritesTheChosenFile() {
        const fs::path first = Titled("first.dat");
        Modify();
        user_.saveChoice = InFolder("second.dat");

        QVERIFY(commands_->FileSaveAs());

        // Save As offers the current file's full path as the starting name.
        QCOMPARE(user_.saveBoxNames, std::vector<QString>{QString::fromStdString(first.string())});
        QVERIFY(user_.asked.empty());
        QCOMPARE(commands_->CurrentFileName(), InFolder("second.dat").string());
        QCOMPARE(FileBytes(InFolder("second.fre")).size(), std::size_t(2 * 116));
        QCOMPARE(FileBytes(InFolder("first.fre")).size(), std::size_t(116));
    }

    // The Open and Save boxes start in the current file's folder, else the last folder used,
    // else the documents folder; the working directory is never offered.
    void fileBoxesStartInASensibleFolder() {
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // Without a settings store the documents folder is the only choice.
        QCOMPARE(commands_->StartFolder(), documents);

        // Settings kept in the temporary folder, so nothing remembered outlives the test.
        SettingsStore settings = SettingsStore::InFile(folder_->filePath("settings.ini"));
        commands_->SetSettingsStore(&settings);
        QCOMPARE(commands_->StartFolder(), documents); // nothing remembered yet
        fs::create_directory(InFolder("radios"));
        const fs::path other = OtherDataFile();
        const fs::path opened = InFolder("radios") / "other.dat";
        // Moving the file and its .fre companion into "radios" makes the opened file's folder
        // differ from the temporary folder itself.
        fs::rename(other, opened);
        fs::rename(InFolder("other.fre"), InFolder("radios") / "other.fre");
        user_.openChoice = opened;
        commands_->FileOpen();
        QVERIFY(!document_.untitled);
        QCOMPARE(commands_->StartFolder(), QString::fromStdString(InFolder("radios").string()));

        // The data is unmodified after the open, so only the clearing question comes, answered Ok.
        user_.answers = {QMessageBox::Ok};
        commands_->FileNew(); // untitled again: the folder last used
        QVERIFY(document_.untitled);
        QCOMPARE(commands_->StartFolder(), QString::fromStdString(InFolder("radios").string()));
        commands_->SetFileDialogs(user_.Dialogs());
        commands_->FileSaveAs();
        // Untitled data is offered new.dat inside the folder last used.
        QCOMPARE(user_.saveBoxNames.back(),
                 QString::fromStdString((InFolder("radios") / "new.dat").string()));

        fs::remove_all(InFolder("radios")); // a remembered folder that is gone is passed over
        QCOMPARE(commands_->StartFolder(), documents);
        // Detached before the local store goes out of scope.
        commands_->SetSettingsStore(nullptr);
    }

    void filterNamesTheDataFileType() {
        QCOMPARE(commands_->DataFileFilter(), "Data File (*.dat)");
        // `app_` is not reset in init, so the language is set back to 1 after the check.
        app_.LanguageIndex = 2;
        QCOMPARE(commands_->DataFileFilter(), "数据文件 (*.dat)");
        app_.LanguageIndex = 1;
    }

    void installedInTheMainWindow() {
        // The main window needs program paths; the built program's location is used.
        const ProgramPaths paths(fs::path(KRV_BIN_DIR) / "krv660-cps", {});
        SettingsStore settings = SettingsStore::InFile(folder_->filePath("settings.ini"));
        frmMain window(app_, paths, settings);
        FileCommands* commands = InstallFileCommands(window, context_, InFolder("Init"));
        commands->SetQuestionBox(user_.Questions());
        commands->SetFileDialogs(user_.Dialogs());
        // The caption ends with ":new.dat][*]" for untitled data and with the full path once
        // saved.
        QVERIFY(window.Caption().endsWith(":new.dat][*]"));

        user_.saveChoice = InFolder("window.dat");
        QAction* save = window.findChild<QAction*>("mnuFileSave");
        QVERIFY(save && save->isEnabled());
        save->trigger();
        QVERIFY(window.Caption().endsWith(
            ":" + QString::fromStdString(InFolder("window.dat").string()) + "][*]"));

        Modify();
        // No skips saving the modified data; MnuSetInit then clears without asking, so channel 9
        // goes and the caption is untitled again.
        user_.answers = {QMessageBox::No};
        QAction* init = window.findChild<QAction*>("MnuSetInit");
        QVERIFY(init && init->isEnabled());
        init->trigger();
        QVERIFY(!HasChannel9());
        QVERIFY(window.Caption().endsWith(":new.dat][*]"));
    }
};

} // namespace krv

// Creates the application and runs each private slot, with init and cleanup around every test
// function.
QTEST_MAIN(krv::FileCommandsTest)
#include "file_commands_test.moc"
