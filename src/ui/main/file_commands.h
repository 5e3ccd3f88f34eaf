#pragma once

#include "files/data_document.h"
#include "ui/common/question_box.h"

#include <QObject>
#include <QString>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace krv {

class frmMain;

// Where the file commands ask for a data file's name: the chosen path, or nothing when the box
// was cancelled. Tests answer in place of the user.
struct FileDialogs {
    std::function<std::optional<std::filesystem::path>(QWidget* parent, const QString& filter)>
        openFile;
    std::function<std::optional<std::filesystem::path>(QWidget* parent, const QString& fileName,
                                                       const QString& filter)>
        saveFile;
};

// The file Open and Save boxes; a name typed without an extension gets ".dat".
FileDialogs StandardFileDialogs();

// The main window's file commands: New, Open, Save, Save As and the reinitialisation of the
// data. A command never discards modified data the user has not agreed to discard: a Cancel at
// any question, or a save that did not happen, ends it with the data as it was.
class FileCommands : public QObject {
public:
    // `showListByData` refreshes the window's caption and channel grid after the data changed.
    FileCommands(QWidget* window, const DataContext& context, std::filesystem::path initFolder,
                 std::function<void()> showListByData);

    void SetQuestionBox(QuestionBox questionBox);
    void SetFileDialogs(FileDialogs dialogs);
    // Runs just before new data is made; the link's kill, stun and progress flags are cleared
    // there.
    void SetNewDataHook(std::function<void()> hook);

    void FileNew();
    // File New without the question before clearing.
    void MnuSetInit();
    void FileOpen();
    // True when the data was written.
    bool FileSave();
    bool FileSaveAs();

    bool DataModified() const;
    std::string CurrentFileName() const;
    // "Data File (*.dat)" in the current language.
    QString DataFileFilter() const;

private:
    void NewDataCommand(bool askBeforeClearing);
    // Asks whether to save modified data first; false when the command must end here.
    bool OfferToSave(const std::string& question);
    QMessageBox::StandardButton Ask(const std::string& text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::Icon icon) const;

    QWidget* window_;
    DataContext context_;
    std::filesystem::path initFolder_;
    std::function<void()> showListByData_;
    QuestionBox questionBox_ = AskUser;
    FileDialogs dialogs_ = StandardFileDialogs();
    std::function<void()> newDataHook_;
};

// Gives the main window its file commands and data hooks (modified data, save, file name). The
// commands belong to the window. `newDataHook` as in FileCommands::SetNewDataHook.
FileCommands* InstallFileCommands(frmMain& window, const DataContext& context,
                                  const std::filesystem::path& initFolder,
                                  std::function<void()> newDataHook = {});

} // namespace krv
