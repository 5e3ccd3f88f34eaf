/*
 * Implements the main window's file commands as a QObject that has the window as its parent. Each
 * command that could replace modified data starts with OfferToSave. The commands work through
 * hooks that can be replaced: the question box, the file dialogs and the differences window, so
 * tests can answer in place of the user. The data work goes to the data file functions on the
 * DataContext, and results leave as signals: DataChanged, which InstallFileCommands connects to
 * the window's grid refill, and StatusChanged for the status bar. When a settings store is set, it
 * remembers the folder of the last file chosen, and StartFolder reads it back for the next dialog.
 */
#include "ui/main/file_commands.h"

#include "app/built_in_messages.h"
#include "codeplug/list_helpers.h"
#include "files/data_file.h"
#include "files/new_data.h"
#include "files/saved_copy.h"
#include "files/scratch_data.h"
#include "platform/settings_store.h"
#include "ui/main/frm_main.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <memory>
#include <utility>

namespace krv {

namespace {

// Where the last folder a data file was opened from or saved to is remembered.
const QString kSettingsSection = QStringLiteral("Settings");
// The stored value is an absolute folder path, written by RememberFolder.
const QString kFolderKey = QStringLiteral("DataFolder");

std::optional<std::filesystem::path> ChosenPath(const QString& name) {
    // Qt's file dialogs return an empty name on Cancel, so an empty name means nothing was chosen.
    if (name.isEmpty())
        return std::nullopt;
    return std::filesystem::path(name.toStdString());
}

QString PathText(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

} // namespace

FileDialogs StandardFileDialogs() {
    FileDialogs dialogs;
    dialogs.openFile = [](QWidget* parent, const QString& folder, const QString& filter) {
        return ChosenPath(QFileDialog::getOpenFileName(parent, QString(), folder, filter));
    };
    dialogs.saveFile = [](QWidget* parent, const QString& fileName, const QString& filter) {
        QFileDialog dialog(parent, QString(), fileName, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix("dat");
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        // Any result other than Accepted, or an accepted box with no selected file, counts as
        // Cancel.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::optional<std::filesystem::path>();
        return ChosenPath(dialog.selectedFiles().constFirst());
    };
    return dialogs;
}

FileCommands::FileCommands(QWidget* window, const DataContext& context,
                           std::filesystem::path initFolder)
    : QObject(window)
    , window_(window)
    , context_(context)
    , initFolder_(std::move(initFolder)) {}

void FileCommands::SetQuestionBox(QuestionBox questionBox) {
    questionBox_ = std::move(questionBox);
}

void FileCommands::SetFileDialogs(FileDialogs dialogs) {
    dialogs_ = std::move(dialogs);
}

void FileCommands::SetDifferencesWindowHook(DifferencesWindowHook hook) {
    showDifferences_ = std::move(hook);
}

void FileCommands::SetSettingsStore(SettingsStore* settings) {
    settings_ = settings;
}

QString FileCommands::StartFolder() const {
    // A candidate counts only if it is absolute and is an existing directory, so a remembered
    // folder that has since been removed is passed over.
    const auto isFolder = [](const QString& folder) {
        return !folder.isEmpty() && QFileInfo(folder).isAbsolute() && QFileInfo(folder).isDir();
    };
    if (!context_.document.untitled) {
        const QString current =
            QFileInfo(PathText(context_.document.filePath)).absoluteDir().path();
        if (isFolder(current))
            return current;
    }
    if (settings_) {
        const QString last = settings_->GetText(kSettingsSection, kFolderKey);
        if (isFolder(last))
            return last;
    }
    // This is also reached whenever no settings store is set.
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void FileCommands::RememberFolder(const std::filesystem::path& file) {
    if (!settings_)
        return;
    // Stores the file's folder, not the file itself: "/data/radio/a.dat" stores "/data/radio".
    settings_->SaveText(kSettingsSection, kFolderKey, QFileInfo(PathText(file)).absolutePath());
    settings_->Sync();
}

QMessageBox::StandardButton FileCommands::Ask(const std::string& text,
                                              QMessageBox::StandardButtons buttons,
                                              QMessageBox::Icon icon) const {
    return questionBox_(window_, QString::fromStdString(text), buttons, icon);
}

bool FileCommands::DataModified() const {
    return IsDataModified(context_);
}

std::string FileCommands::CurrentFileName() const {
    return context_.document.filePath.string();
}

QString FileCommands::DataFileFilter() const {
    return QString::fromStdString(
        BuiltInMessages(BuiltInMessage::DataFileType, context_.app.LanguageIndex) + " (*.dat)");
}

bool FileCommands::OfferToSave() {
    // Unmodified data needs no question, and the command goes on.
    if (!DataModified())
        return true;
    std::string question = context_.app.texts.GetLanguageText("MSG", "9001");
    if (question.empty()) // a language file without it still gets the question asked
        question = BuiltInMessages(BuiltInMessage::UnsavedChanges, context_.app.LanguageIndex);
    switch (Ask(question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                QMessageBox::Warning)) {
    // Yes goes through FileSave, which for a titled document asks its own overwrite question, so a
    // Cancel there also ends the command.
    case QMessageBox::Yes:
        return FileSave(); // a save that did not happen keeps the data
    case QMessageBox::No:
        return true;
    // Cancel, or the box closed any other way, stops the command.
    default:
        return false;
    }
}

void FileCommands::FileNew() {
    NewDataCommand(true);
}

void FileCommands::MnuSetInit() {
    NewDataCommand(false);
}

// FileNew asks both the save question and whether to clear; MnuSetInit asks only the save
// question.
void FileCommands::NewDataCommand(bool askBeforeClearing) {
    if (!OfferToSave())
        return;
    if (askBeforeClearing &&
        Ask(BuiltInMessages(BuiltInMessage::NewData, context_.app.LanguageIndex),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Warning) != QMessageBox::Ok)
        return;
    NewData(context_, initFolder_);
    // Emitted in this order, so receivers of NewDataMade run before the grid is refilled through
    // DataChanged.
    emit NewDataMade();
    emit DataChanged();
    emit StatusChanged(NewDataStatus());
}

std::optional<std::filesystem::path> FileCommands::AskForDataFile() {
    // The folder is remembered as soon as a file is picked, before it is opened, so a file that
    // then fails to open still sets the next start folder.
    auto path = dialogs_.openFile(window_, StartFolder(), DataFileFilter());
    if (path)
        RememberFolder(*path);
    return path;
}

void FileCommands::FileOpen() {
    if (!OfferToSave())
        return;
    const auto path = AskForDataFile();
    if (!path)
        return;
    // On failure no signal is sent, so the grid, the caption and the status bar are not refreshed.
    if (!OpenDataFile(context_, *path))
        return; // the reason is shown already
    emit DataOpened();
    emit DataChanged();
    emit StatusChanged(OpenedStatus(*path));
}

bool FileCommands::FileSave() {
    // An untitled document has no file to overwrite, so Save becomes Save As and shows its dialog.
    if (context_.document.untitled)
        return FileSaveAs();
    // The question begins with the current file's name in quotes, followed by the built-in
    // overwrite message.
    const std::string question =
        "\"" + FileNameOf(CurrentFileName()) + "\"" +
        BuiltInMessages(BuiltInMessage::OverwriteFile, context_.app.LanguageIndex);
    if (Ask(question, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Question) !=
        QMessageBox::Ok)
        return false;
    // Only a successful write reports a saved status; a failure returns false, so OfferToSave
    // keeps the data.
    if (!SaveDataFile(context_))
        return false;
    emit StatusChanged(SavedStatus(context_.document.filePath));
    return true;
}

bool FileCommands::FileSaveAs() {
    // Untitled data proposes its default name in the start folder; titled data proposes its own
    // full path, so the box opens in that file's folder.
    const QString proposed =
        context_.document.untitled
            ? QDir(StartFolder()).filePath(PathText(context_.document.filePath.filename()))
            : QFileInfo(PathText(context_.document.filePath)).absoluteFilePath();
    const auto path = dialogs_.saveFile(window_, proposed, DataFileFilter());
    if (!path)
        return false;
    // The folder is remembered before writing, so even a failed save changes the next start
    // folder.
    RememberFolder(*path);
    if (!SaveDataFile(context_, *path))
        return false;
    emit DataChanged(); // the caption names the new file
    emit StatusChanged(SavedStatus(*path));
    return true;
}

void FileCommands::CompareWithFile() {
    const auto path = AskForDataFile();
    if (!path)
        return;
    // The file is read into a scratch copy built from the current context, so the data in memory
    // is untouched; the unique_ptr frees the copy when the method returns.
    const auto file = std::make_unique<ScratchData>(context_);
    if (!OpenDataFile(file->Context(), *path))
        return; // the reason is shown already
    Comparison comparison{Comparison::With::File, path->filename().string(),
                          CompareCodeplugs(context_.codeplug, file->codeplug, context_.app.texts)};
    // The window is a local object, so the hook must be done with it before this method returns;
    // the modal default blocks until the window is closed.
    FrmDifferences window(context_.app, comparison, window_);
    showDifferences_(window);
}

bool FileCommands::eventFilter(QObject* watched, QEvent* event) {
    // Events of other objects, and the window's other events, pass on untouched.
    if (watched != window_ || event->type() != QEvent::Close)
        return false;
    if (OfferToSave())
        return false; // the window goes on closing
    // Ignoring the close event and returning true keeps the window open.
    event->ignore();
    return true;
}

FileCommands* InstallFileCommands(frmMain& window, const DataContext& context,
                                  const std::filesystem::path& initFolder) {
    // The window is the QObject parent, so it deletes the commands along with itself.
    auto* commands = new FileCommands(&window, context, initFolder);
    commands->SetSettingsStore(&window.Settings());
    QObject::connect(commands, &FileCommands::DataChanged, &window, &frmMain::ShowListByData);
    QObject::connect(commands, &FileCommands::StatusChanged, &window, &frmMain::ShowStatus);
    window.SetModifiedCheck([commands] { return commands->DataModified(); });
    // The filter sees the window's Close event before the window handles it.
    window.installEventFilter(commands);
    window.SetDocument(context.document);
    window.SetCommandHandler(MainCommand::FileNew, [commands] { commands->FileNew(); });
    window.SetCommandHandler(MainCommand::FileOpen, [commands] { commands->FileOpen(); });
    window.SetCommandHandler(MainCommand::FileSave, [commands] { commands->FileSave(); });
    window.SetCommandHandler(MainCommand::FileSaveAs, [commands] { commands->FileSaveAs(); });
    window.SetCommandHandler(MainCommand::FileCompare, [commands] { commands->CompareWithFile(); });
    window.SetCommandHandler(MainCommand::InitData, [commands] { commands->MnuSetInit(); });
    // Fills the grid once at start, because no DataChanged has been emitted yet.
    window.ShowListByData();
    return commands;
}

} // namespace krv
