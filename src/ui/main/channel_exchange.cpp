/*
 * Moves channel rows between the channel table and CSV files or the clipboard, on commands the
 * main window hands it. Outgoing text is built by ChannelRowsText from the rows ChannelsForRows
 * picks. Incoming text is parsed by ReadChannelRows and passes through StoreRows, which asks the
 * user as needed. It then stores every good row at once, redraws the grid and emits
 * ChannelsStored. The file and question boxes are function members, so they can be replaced
 * through the setters before use.
 */
#include "ui/main/channel_exchange.h"

#include "app/atomic_file.h"
#include "app/built_in_messages.h"
#include "editing/channel_commands.h"
#include "editing/delimited_text.h"
#include "files/file_bytes.h"
#include "ui/main/channel_grid.h"
#include "ui/main/frm_main.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMimeData>

#include <utility>

namespace krv {

namespace {

// Far more than 200 rows can fill; a larger file is not a channel list.
constexpr std::size_t kLargestCsv = 4 * 1024 * 1024;

// Copied channels carry both forms: CSV for radio programmers, tabs for spreadsheets.
const QString kCsvMimeType = QStringLiteral("text/csv");

// An empty name is how the Qt boxes report Cancel, so it becomes no path.
std::optional<std::filesystem::path> ChosenPath(const QString& name) {
    if (name.isEmpty())
        return std::nullopt;
    return std::filesystem::path(name.toStdString());
}

} // namespace

CsvFileDialogs StandardCsvFileDialogs() {
    CsvFileDialogs dialogs;
    dialogs.openFile = [](QWidget* parent, const QString& filter) {
        return ChosenPath(QFileDialog::getOpenFileName(parent, QString(), QString(), filter));
    };
    dialogs.saveFile = [](QWidget* parent, const QString& filter) {
        // A dialog object is used instead of the static call so that a default suffix can be set:
        // "list" is saved as "list.csv".
        QFileDialog dialog(parent, QString(), QString(), filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix("csv");
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::optional<std::filesystem::path>();
        return ChosenPath(dialog.selectedFiles().constFirst());
    };
    return dialogs;
}

ChannelExchange::ChannelExchange(QWidget* window, const DataContext& context, ChannelGrid& grid)
    : QObject(window)
    , window_(window)
    , context_(context)
    , grid_(grid) {}

void ChannelExchange::SetQuestionBox(QuestionBox questionBox) {
    questionBox_ = std::move(questionBox);
}

void ChannelExchange::SetFileDialogs(CsvFileDialogs dialogs) {
    dialogs_ = std::move(dialogs);
}

// Gives the localized file-type text plus the "*.csv" pattern, shared by import and export.
QString ChannelExchange::CsvFilter() const {
    return QString::fromStdString(context_.app.texts.GetLanguageText(LanguageKey(6103)) +
                                  " (*.csv)");
}

void ChannelExchange::Tell(const std::string& text, QMessageBox::Icon icon) const {
    questionBox_(window_, QString::fromStdString(text), QMessageBox::Ok, icon);
}

void ChannelExchange::ExportChannels() {
    const auto path = dialogs_.saveFile(window_, CsvFilter());
    if (!path)
        return;
    const ChannelTable& table = context_.codeplug.channels;
    const std::string text =
        ChannelRowsText(table, ChannelsForRows(table), context_.app.BandCode, ',');
    if (!WriteFileAtomically(*path, text))
        Tell(BuiltInMessages(BuiltInMessage::FileError, context_.app.LanguageIndex),
             QMessageBox::Critical);
}

void ChannelExchange::ImportChannels() {
    const auto path = dialogs_.openFile(window_, CsvFilter());
    if (!path)
        return;
    // One byte more than the limit is asked for, so a file over the limit shows up as oversize
    // rather than being cut short and read as complete.
    const auto text = ReadFileBytes(*path, kLargestCsv + 1);
    if (!text || text->size() > kLargestCsv) {
        Tell(BuiltInMessages(BuiltInMessage::FileError, context_.app.LanguageIndex),
             QMessageBox::Critical);
        return;
    }
    StoreRows(ReadChannelRows(*text, ',', context_.codeplug.channels, context_.app),
              LanguageKey(6109), true);
}

void ChannelExchange::Copy() {
    const ChannelTable& table = context_.codeplug.channels;
    const std::vector<int> numbers = ChannelsForRows(table, grid_.SelectedGridRows());
    if (numbers.empty())
        return;
    const std::int16_t band = context_.app.BandCode;
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    auto* data = new QMimeData;
    data->setData(kCsvMimeType,
                  QByteArray::fromStdString(ChannelRowsText(table, numbers, band, ',')));
    data->setText(QString::fromStdString(ChannelRowsText(table, numbers, band, '\t')));
    QGuiApplication::clipboard()->setMimeData(data);
}

void ChannelExchange::Cut() {
    Copy();
    // The cut command runs on the selected rows only after their text is on the clipboard.
    grid_.SetCHEdit(static_cast<char>(ChannelCommand::kCut), 0);
    emit ChannelsStored();
}

void ChannelExchange::Paste() {
    const std::vector<int> rows = grid_.SelectedGridRows();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (rows.empty() || !data)
        return;
    std::string text;
    char delimiter = ',';
    // Text carrying the CSV type is known to be comma-separated; other text gets its delimiter
    // guessed, so tab-separated cells from a spreadsheet also paste.
    if (data->hasFormat(kCsvMimeType)) {
        text = data->data(kCsvMimeType).toStdString();
    } else {
        text = data->text().toStdString();
        delimiter = GuessDelimiter(text);
    }
    if (text.empty())
        return;
    // Rows are placed from the lowest selected row, which comes first because SelectedGridRows
    // sorts.
    StoreRows(
        ReadChannelRows(text, delimiter, context_.codeplug.channels, context_.app, rows.front()),
        LanguageKey(6111), false);
}

void ChannelExchange::StoreRows(const ChannelRows& rows, int questionKey, bool askAlways) {
    const LanguageTexts& texts = context_.app.texts;
    if (rows.channels.empty()) {
        Tell(NothingStoredText(rows, texts), QMessageBox::Warning);
        return;
    }
    const std::vector<int> replaced = ChannelsReplaced(context_.codeplug.channels, rows.channels);
    // A paste with nothing replaced, refused or unknown stores without asking; for example,
    // pasting two good rows into empty rows changes them at once.
    const bool ask =
        askAlways || !replaced.empty() || !rows.refusals.empty() || !rows.unknownColumns.empty();
    if (ask &&
        questionBox_(window_,
                     QString::fromStdString(StoreQuestionText(rows, replaced, texts, questionKey)),
                     QMessageBox::Yes | QMessageBox::No, QMessageBox::Question) != QMessageBox::Yes)
        return;
    // The table changes only after a Yes, or when no question was needed, and all rows go in one
    // call.
    StoreChannels(context_.codeplug, rows.channels);
    grid_.ShowListByData();
    emit ChannelsStored();
}

ChannelExchange* InstallChannelExchange(frmMain& window, const DataContext& context,
                                        ChannelGrid& grid) {
    // The window is the QObject parent, so it owns the exchange.
    auto* exchange = new ChannelExchange(&window, context, grid);
    QObject::connect(exchange, &ChannelExchange::ChannelsStored, &window, &frmMain::ShowListByData);
    const std::pair<MainCommand, void (ChannelExchange::*)()> commands[] = {
        {MainCommand::FileExportChannels, &ChannelExchange::ExportChannels},
        {MainCommand::FileImportChannels, &ChannelExchange::ImportChannels},
        {MainCommand::ChannelCopy, &ChannelExchange::Copy},
        {MainCommand::ChannelCut, &ChannelExchange::Cut},
        {MainCommand::ChannelPaste, &ChannelExchange::Paste},
    };
    // Each handler calls its member through the table's pointer on the one shared exchange.
    for (const auto& [command, run] : commands)
        window.SetCommandHandler(command, [exchange, run] { (exchange->*run)(); });
    return exchange;
}

} // namespace krv
