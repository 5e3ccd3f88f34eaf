#pragma once

#include "editing/status_texts.h"
#include "files/data_document.h"
#include "ui/common/question_box.h"
#include "ui/main/frm_differences.h"

#include <QObject>
#include <QString>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace krv {

class frmMain;
class SettingsStore;

// Where the file commands ask for a data file's name: the chosen path, or nothing when the box
// was cancelled. The Open box starts in `folder`, the Save box with `fileName` (a full path)
// proposed. Tests answer in place of the user.
struct FileDialogs {
    std::function<std::optional<std::filesystem::path>(QWidget* parent, const QString& folder,
                                                       const QString& filter)>
        openFile;
    std::function<std::optional<std::filesystem::path>(QWidget* parent, const QString& fileName,
                                                       const QString& filter)>
        saveFile;
};

// The file Open and Save boxes; a name typed without an extension gets ".dat".
FileDialogs StandardFileDialogs();

// The main window's file commands: New, Open, Save, Save As and the reinitialisation of the
// data, and the offer to save before the window closes. A command never discards modified data
// the user has not agreed to discard: a Cancel at any question, or a save that did not happen,
// ends it with the data as it was.
class FileCommands : public QObject {
    Q_OBJECT

public:
    FileCommands(QWidget* window, const DataContext& context, std::filesystem::path initFolder);

    void SetQuestionBox(QuestionBox questionBox);
    void SetFileDialogs(FileDialogs dialogs);
    // Where the last folder used is remembered; without one only the current file's folder and
    // the documents folder are offered.
    void SetSettingsStore(SettingsStore* settings);

    // The folder the file boxes start in: the current file's, else the last one used, else the
    // user's documents folder (never the working directory).
    QString StartFolder() const;

    void FileNew();
    // File New without the question before clearing.
    void MnuSetInit();
    void FileOpen();
    // True when the data was written.
    bool FileSave();
    bool FileSaveAs();
    // Shows what differs between the program's data and a data file the user picks. The file
    // is opened as Open opens it, with Open's messages, but into a scratch copy: the data in
    // memory, its file name and its modified mark stay as they are.
    void CompareWithFile();
    // How the differences window is shown (modal unless replaced).
    void SetDifferencesWindowHook(DifferencesWindowHook hook);

    // Asks whether to save modified data first (MSG/9001, the one question of New, Open, Read
    // and closing); false when the command must end here: Cancel, or a save that did not happen.
    bool OfferToSave();

    bool DataModified() const;
    std::string CurrentFileName() const;
    // "Data File (*.dat)" in the current language.
    QString DataFileFilter() const;

    // Watches the window's close: modified data is offered for saving first, and a Cancel, or a
    // save that did not happen, keeps the window open.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The records or the name of their file changed: the caption and the grid are out of date.
    void DataChanged();
    // New data replaced the records; what was known about the last radio no longer holds.
    void NewDataMade();
    // A data file replaced the records.
    void DataOpened();
    // A command ended with something to say in the status bar.
    void StatusChanged(const krv::StatusText& status);

private:
    void NewDataCommand(bool askBeforeClearing);
    // The Open box; the folder of the file chosen is remembered.
    std::optional<std::filesystem::path> AskForDataFile();
    QMessageBox::StandardButton Ask(const std::string& text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::Icon icon) const;
    void RememberFolder(const std::filesystem::path& file);

    QWidget* window_;
    DataContext context_;
    std::filesystem::path initFolder_;
    QuestionBox questionBox_ = AskUser;
    FileDialogs dialogs_ = StandardFileDialogs();
    SettingsStore* settings_ = nullptr;
    DifferencesWindowHook showDifferences_ = ShowDifferencesModal;
};

// Gives the main window its file commands, the document its caption names and the question
// before closing with unsaved data. The commands belong to the window.
FileCommands* InstallFileCommands(frmMain& window, const DataContext& context,
                                  const std::filesystem::path& initFolder);

} // namespace krv
