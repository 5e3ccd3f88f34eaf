#include "ui/main/file_commands.h"

#include "app/built_in_messages.h"
#include "codeplug/list_helpers.h"
#include "files/data_file.h"
#include "files/new_data.h"
#include "files/saved_copy.h"
#include "ui/main/frm_main.h"

#include <QEvent>
#include <QFileDialog>

#include <utility>

namespace krv {

namespace {

std::optional<std::filesystem::path> ChosenPath(const QString& name) {
    if (name.isEmpty())
        return std::nullopt;
    return std::filesystem::path(name.toStdString());
}

} // namespace

FileDialogs StandardFileDialogs() {
    FileDialogs dialogs;
    dialogs.openFile = [](QWidget* parent, const QString& filter) {
        return ChosenPath(QFileDialog::getOpenFileName(parent, QString(), QString(), filter));
    };
    dialogs.saveFile = [](QWidget* parent, const QString& fileName, const QString& filter) {
        QFileDialog dialog(parent, QString(), fileName, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix("dat");
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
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

bool FileCommands::OfferToSave(const std::string& question) {
    if (!DataModified())
        return true;
    switch (Ask(question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                QMessageBox::Warning)) {
    case QMessageBox::Yes:
        return FileSave(); // a save that did not happen keeps the data
    case QMessageBox::No:
        return true;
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

void FileCommands::NewDataCommand(bool askBeforeClearing) {
    if (!OfferToSave(context_.app.texts.GetLanguageText("MSG", "9001")))
        return;
    if (askBeforeClearing &&
        Ask(BuiltInMessages(BuiltInMessage::NewData, context_.app.LanguageIndex),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Warning) != QMessageBox::Ok)
        return;
    NewData(context_, initFolder_);
    emit NewDataMade();
    emit DataChanged();
}

void FileCommands::FileOpen() {
    if (!OfferToSave(BuiltInMessages(BuiltInMessage::UnsavedChanges, context_.app.LanguageIndex)))
        return;
    const auto path = dialogs_.openFile(window_, DataFileFilter());
    if (!path)
        return;
    if (OpenDataFile(context_, *path))
        emit DataChanged();
}

bool FileCommands::FileSave() {
    if (context_.document.untitled)
        return FileSaveAs();
    const std::string question =
        "\"" + FileNameOf(CurrentFileName()) + "\"" +
        BuiltInMessages(BuiltInMessage::OverwriteFile, context_.app.LanguageIndex);
    if (Ask(question, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Question) !=
        QMessageBox::Ok)
        return false;
    return SaveDataFile(context_).Succeeded();
}

bool FileCommands::FileSaveAs() {
    const auto path =
        dialogs_.saveFile(window_, QString::fromStdString(CurrentFileName()), DataFileFilter());
    if (!path || !SaveDataFile(context_, *path))
        return false;
    emit DataChanged(); // the caption names the new file
    return true;
}

bool FileCommands::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_ || event->type() != QEvent::Close)
        return false;
    if (OfferToSave(BuiltInMessages(BuiltInMessage::UnsavedChanges, context_.app.LanguageIndex)))
        return false; // the window goes on closing
    event->ignore();
    return true;
}

FileCommands* InstallFileCommands(frmMain& window, const DataContext& context,
                                  const std::filesystem::path& initFolder) {
    auto* commands = new FileCommands(&window, context, initFolder);
    QObject::connect(commands, &FileCommands::DataChanged, &window, &frmMain::ShowListByData);
    window.installEventFilter(commands);
    window.SetDocument(context.document);
    window.SetCommandHandler(MainCommand::FileNew, [commands] { commands->FileNew(); });
    window.SetCommandHandler(MainCommand::FileOpen, [commands] { commands->FileOpen(); });
    window.SetCommandHandler(MainCommand::FileSave, [commands] { commands->FileSave(); });
    window.SetCommandHandler(MainCommand::FileSaveAs, [commands] { commands->FileSaveAs(); });
    window.SetCommandHandler(MainCommand::InitData, [commands] { commands->MnuSetInit(); });
    window.ShowListByData();
    return commands;
}

} // namespace krv
