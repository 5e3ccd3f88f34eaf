#pragma once

#include "editing/channel_import.h"
#include "files/data_document.h"
#include "ui/common/question_box.h"

#include <QObject>
#include <QString>

#include <filesystem>
#include <functional>
#include <optional>

class QWidget;

namespace krv {

class ChannelGrid;
class frmMain;

// Where the channel exchange asks for a CSV file's name: the chosen path, or nothing when the box
// was cancelled. Tests answer in place of the user.
struct CsvFileDialogs {
    std::function<std::optional<std::filesystem::path>(QWidget* parent, const QString& filter)>
        openFile;
    std::function<std::optional<std::filesystem::path>(QWidget* parent, const QString& filter)>
        saveFile;
};

// The CSV Open and Save boxes; a name typed without an extension gets ".csv".
CsvFileDialogs StandardCsvFileDialogs();

// Channels in and out of the main window: File > Import and Export Channels as CSV, and Copy,
// Cut and Paste of the grid's selected rows through the clipboard (CSV and tab-separated text).
// Rows are checked in full first; the user sees every refused row and confirms before the
// channels change in one step, and with no good row nothing changes.
class ChannelExchange : public QObject {
    Q_OBJECT

public:
    ChannelExchange(QWidget* window, const DataContext& context, ChannelGrid& grid);

    void SetQuestionBox(QuestionBox questionBox);
    void SetFileDialogs(CsvFileDialogs dialogs);

    void ExportChannels();
    void ImportChannels();
    void Copy();
    void Cut();
    void Paste();

signals:
    // Channels changed (the grid is drawn again already): the caption's modified mark is out of
    // date.
    void ChannelsStored();

private:
    // Asks as the rows require and stores them; `askAlways` for an import, which is confirmed
    // even when it overwrites nothing and refuses nothing.
    void StoreRows(const ChannelRows& rows, int questionKey, bool askAlways);
    void Tell(const std::string& text, QMessageBox::Icon icon) const;
    QString CsvFilter() const;

    QWidget* window_;
    DataContext context_;
    ChannelGrid& grid_;
    QuestionBox questionBox_ = AskUser;
    CsvFileDialogs dialogs_ = StandardCsvFileDialogs();
};

// Gives the main window its channel import, export and clipboard commands.
ChannelExchange* InstallChannelExchange(frmMain& window, const DataContext& context,
                                        ChannelGrid& grid);

} // namespace krv
