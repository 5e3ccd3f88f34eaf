// Channels in and out of the main window: copy and paste between rows through the clipboard,
// a spreadsheet's tab-separated rows, Cut within its rule, and CSV import and export with the
// user's answers given by the test.

#include "codeplug/list_helpers.h"
#include "ui/main/channel_exchange.h"
#include "ui/main/channel_grid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QSignalSpy>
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

// Stores each message in shown instead of displaying it, so a test can read what the grid would
// have told the user.
class RecordingSink : public MessageSink {
public:
    void ShowMessage(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

// Builds a channel marked valid, with the given number, raw receive frequency and name; the copy
// test's assertion calls this tone setup receive-only, and BusyLock is set so a paste can be seen
// to keep it.
ChannelRecord Channel(int number, const char* rx, const char* name) {
    ChannelRecord channel = NewChannelRecord(number);
    channel.Valid = 1;
    channel.RxFrequency.Assign(rx);
    channel.Name.Assign(name);
    channel.RxTone.Assign("0107"); // 88.5 Hz
    channel.TxTone.Assign("FFFF");
    // The paste test expects this value on channel 2 after the overwrite, because a CSV row
    // carries no column for it.
    channel.BusyLock = 1;
    return channel;
}

// Every copy and export starts with this CRLF-ended row; tests compare the first kHeader.size()
// bytes, and import files are built by prefixing it.
const std::string kHeader = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,"
                            "DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,"
                            "Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n";

} // namespace

// Each test starts from channels 1, 2, 3 and 9, a fresh grid and an exchange whose question box
// and file dialogs are lambdas answering from answers_ and fileChoice_.
class ChannelExchangeTest : public QObject {
    Q_OBJECT

private:
    AppState app_;
    Codeplug codeplug_;
    DataDocument document_;
    RecordingSink messages_;
    // Members are initialised in declaration order, so codeplug_, app_, document_ and messages_
    // must stay declared above context_, which takes them by reference.
    DataContext context_{codeplug_, app_, document_, messages_};
    std::unique_ptr<ChannelGrid> grid_;
    std::unique_ptr<ChannelExchange> exchange_;
    // Answers the question box gives, first to last; once the deque is empty every further
    // question is answered Cancel, and asked_ keeps each question's text.
    std::deque<QMessageBox::StandardButton> answers_;
    std::vector<QString> asked_;
    // Both the open and the save dialog return this; init resets it, so a test that sets nothing
    // gets an empty choice.
    std::optional<fs::path> fileChoice_;
    std::unique_ptr<QTemporaryDir> folder_;

    // ChannelIndexOf gives a negative index for a number not in the table, which becomes nullptr
    // here.
    const ChannelRecord* Find(int number) const {
        const int index = ChannelIndexOf(codeplug_.channels, number);
        return index < 0 ? nullptr : &codeplug_.channels.entries[static_cast<std::size_t>(index)];
    }

    // A missing channel reads "(none)", so a failed comparison prints something readable instead
    // of crashing on nullptr.
    std::string NameOf(int number) const {
        const ChannelRecord* channel = Find(number);
        return channel ? channel->Name.Stripped() : std::string("(none)");
    }

    // Rows are grid rows, with channel n in row n, while the model's rows start one lower, hence
    // row - 1. The first row becomes current before the rest are added in column 1; the list must
    // not be empty.
    void Select(std::initializer_list<int> rows) {
        grid_->clearSelection();
        grid_->SetCurrentCell(*rows.begin(), 1);
        for (const int row : rows)
            grid_->selectionModel()->select(grid_->model()->index(row - 1, 1),
                                            QItemSelectionModel::Select);
    }

    fs::path InFolder(const char* name) const {
        return fs::path(folder_->path().toStdString()) / name;
    }

    // Binary mode keeps the CRLF line ends exactly as the test writes them.
    void WriteFile(const fs::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }

private slots:
    void initTestCase() {
        // Loads the English texts, since the assertions search questions for English wording such
        // as "overwritten: 2".
        app_.texts.Load(std::string(KRV_SOURCE_DIR) + "/resources/language/english.ini");
    }

    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        codeplug_ = Codeplug{};
        ChannelTable& table = codeplug_.channels;
        // Appends in table order and counts up ChannelCount, so the table holds four channels;
        // channel 9 lies inside the 8 to 14 range the cut test relies on.
        for (const ChannelRecord& channel :
             {Channel(1, "046256250", "ONE"), Channel(2, "046257500", "TWO"),
              Channel(3, "046260000", "THREE"), Channel(9, "046255000", "RPT")})
            table.entries[table.ChannelCount++] = channel;
        grid_ = std::make_unique<ChannelGrid>(app_, codeplug_, messages_);
        exchange_ = std::make_unique<ChannelExchange>(nullptr, context_, *grid_);
        answers_.clear();
        asked_.clear();
        fileChoice_.reset();
        exchange_->SetQuestionBox(
            [this](QWidget*, const QString& text, QMessageBox::StandardButtons, QMessageBox::Icon) {
                asked_.push_back(text);
                if (answers_.empty())
                    return QMessageBox::Cancel;
                const auto answer = answers_.front();
                answers_.pop_front();
                return answer;
            });
        exchange_->SetFileDialogs({
            .openFile = [this](QWidget*, const QString&) { return fileChoice_; },
            .saveFile = [this](QWidget*, const QString&) { return fileChoice_; },
        });
        // Clearing the clipboard stops a test from reading rows copied by an earlier test.
        QGuiApplication::clipboard()->clear();
    }

    // The exchange holds a reference to *grid_, so it is destroyed first.
    void cleanup() {
        exchange_.reset();
        grid_.reset();
    }

    void copiedRowsAreOnTheClipboardAsCsvAndTabs() {
        Select({1, 3});
        exchange_->Copy();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        const std::string csv = data->data("text/csv").toStdString();
        QCOMPARE(csv.substr(0, kHeader.size()), kHeader);
        // The tones set in Channel must not come out as TSQL in the Tone column.
        QVERIFY2(csv.find("\r\n1,ONE,462.562500,,0.000000,TSQL,") == std::string::npos,
                 "a receive-only tone is a cross mode, not TSQL");
        QVERIFY(csv.find("\r\n1,ONE,462.562500,") != std::string::npos);
        QVERIFY(csv.find("\r\n3,THREE,462.600000,") != std::string::npos);
        QVERIFY(csv.find("TWO") == std::string::npos);
        const std::string tabs = data->text().toStdString();
        QVERIFY(tabs.starts_with("Location\tName\tFrequency\t"));
        QVERIFY(tabs.find("\r\n3\tTHREE\t462.600000\t") != std::string::npos);
    }

    // The first paste is answered No: channel 2 stays TWO and ChannelsStored is not emitted. The
    // second, answered Yes, replaces it and emits the signal once.
    void pasteAsksBeforeOverwritingChannelsInUse() {
        Select({1});
        exchange_->Copy();
        QSignalSpy stored(exchange_.get(), &ChannelExchange::ChannelsStored);

        Select({2});
        answers_ = {QMessageBox::No};
        exchange_->Paste();
        QCOMPARE(asked_.size(), std::size_t{1});
        QVERIFY(asked_[0].contains("overwritten: 2"));
        QCOMPARE(NameOf(2), std::string("TWO"));
        QCOMPARE(stored.count(), 0);

        answers_ = {QMessageBox::Yes};
        exchange_->Paste();
        QCOMPARE(NameOf(2), std::string("ONE"));
        QCOMPARE(Find(2)->RxFrequency.Raw(), std::string("046256250"));
        QCOMPARE(Find(2)->BusyLock, std::int16_t{1}); // not in the row: the replaced channel's
        QCOMPARE(stored.count(), 1);
        QCOMPARE(grid_->CellText(2, 3), QString("ONE"));
    }

    // Three copied rows pasted at 20 land in 20, 21 and 22, raising the count from 4 to 7 without
    // a question.
    void threeSelectedRowsPasteIntoConsecutiveFreeChannels() {
        Select({1, 2, 3});
        exchange_->Copy();
        Select({20});
        exchange_->Paste();
        QVERIFY(asked_.empty()); // nothing in use is overwritten
        QCOMPARE(NameOf(20), std::string("ONE"));
        QCOMPARE(NameOf(21), std::string("TWO"));
        QCOMPARE(NameOf(22), std::string("THREE"));
        QCOMPARE(codeplug_.channels.ChannelCount, std::int16_t{7});
    }

    // The second line has no frequency: it is reported in the one question, the first line is
    // still stored once the answer is Yes, and channel 6 is never created.
    void aSpreadsheetsTabSeparatedRowsPaste() {
        // Rows as a spreadsheet copies them: tab-separated, LF, no header, only the first
        // columns; "Tone" in a row is a value, not a header.
        QGuiApplication::clipboard()->setText("5\tSHEET\t462.6375\t\t0\tTone\t100.0\n"
                                              "6\tBAD\n");
        Select({5});
        answers_ = {QMessageBox::Yes};
        exchange_->Paste();
        QCOMPARE(asked_.size(), std::size_t{1});
        QVERIFY2(asked_[0].contains("line 2: the row has no frequency"), qPrintable(asked_[0]));
        QCOMPARE(NameOf(5), std::string("SHEET"));
        QCOMPARE(QString::fromStdString(Find(5)->TxTone.Raw()), QString("010B")); // 100.0 Hz
        QVERIFY(!Find(6));
    }

    // Both rows reach the clipboard, but only channel 9, inside 8 to 14, is removed from the table
    // and its row emptied.
    void cutRemovesOnlyWhatTheCutRuleLetsGo() {
        Select({3, 9});
        exchange_->Cut();
        const std::string csv =
            QGuiApplication::clipboard()->mimeData()->data("text/csv").toStdString();
        QVERIFY(csv.find("\r\n3,THREE,") != std::string::npos);
        QVERIFY(csv.find("\r\n9,RPT,") != std::string::npos);
        QVERIFY(Find(3));  // outside 8 to 14: copied, kept
        QVERIFY(!Find(9)); // removed
        QCOMPARE(grid_->CellText(9, 3), QString());
    }

    void importShowsEveryRefusedRowAndStoresTheGoodOnesInOneStep() {
        fileChoice_ = InFolder("in.csv");
        WriteFile(*fileChoice_, kHeader + "2,NEW,462.650000,,,,,,,,,,NFM,12.50,,1.0W,,,,,\r\n" +
                                    "4,X,999.0,,,,,,,,,,NFM,12.50,,1.0W,,,,,\r\n" +
                                    "7,ADDED,462.700000,,,,,,,,,,FM,12.50,S,5.0W,,,,,\r\n");
        answers_ = {QMessageBox::No};
        exchange_->ImportChannels();
        QCOMPARE(asked_.size(), std::size_t{1});
        QVERIFY(asked_[0].contains("2 rows can be stored in channels 2, 7."));
        QVERIFY(asked_[0].contains("line 3: frequency 999.000000 MHz lies outside the band"));
        QCOMPARE(NameOf(2), std::string("TWO"));
        QVERIFY(!Find(7));

        answers_ = {QMessageBox::Yes};
        exchange_->ImportChannels();
        QCOMPARE(NameOf(2), std::string("NEW"));
        QCOMPARE(NameOf(7), std::string("ADDED"));
        QCOMPARE(Find(7)->ScanSkip, std::int16_t{1});
        QVERIFY(!Find(4));
    }

    void anImportWithNoGoodRowChangesNothing() {
        fileChoice_ = InFolder("bad.csv");
        WriteFile(*fileChoice_, kHeader + "201,X,462.650000,,,,,,,,,,NFM,12.50,,1.0W,,,,,\r\n");
        // A whole copy of the table, so the comparison shows that nothing at all changed.
        const ChannelTable before = codeplug_.channels;
        exchange_->ImportChannels();
        QCOMPARE(asked_.size(), std::size_t{1});
        QVERIFY(asked_[0].contains("Nothing has been changed."));
        QVERIFY(codeplug_.channels == before);
    }

    // The first export writes the header and a row for each of channels 1, 2, 3 and 9 without any
    // question. Exporting into a folder that does not exist reports the failure through the
    // question box, counted in asked_.
    void exportWritesEveryChannelInUse() {
        fileChoice_ = InFolder("out.csv");
        exchange_->ExportChannels();
        std::ifstream in(*fileChoice_, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        QVERIFY(text.starts_with(kHeader));
        for (const char* row : {"\r\n1,ONE,", "\r\n2,TWO,", "\r\n3,THREE,", "\r\n9,RPT,"})
            QVERIFY2(text.find(row) != std::string::npos, row);
        QVERIFY(asked_.empty());

        fileChoice_ = InFolder("missing/out.csv");
        exchange_->ExportChannels();
        QCOMPARE(asked_.size(), std::size_t{1}); // the file error
    }
};

} // namespace krv

QTEST_MAIN(krv::ChannelExchangeTest)
#include "channel_exchange_test.moc"
