// The factory's automatic test export: its boxes, the production file it writes, its failures,
// and the same file from the command line.

#include "app/language_choice.h"
#include "app/message_sink.h"
#include "codeplug/codeplug.h"
#include "files/data_document.h"
#include "files/data_file.h"
#include "files/new_data.h"
#include "frm_dialog_checks.h"
#include "support/ui_fixture.h"
#include "ui/factory/frm_auto_test.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Keeps the texts the dialog reports, in order, instead of showing them, so the tests can compare
// them.
class RecordedMessages : public krv::MessageSink {
public:
    void ShowMessage(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

// Builds a valid channel from stored digit strings: receive "046256250" appears in the file as
// 462.56250, and with direction 2 and offset "000500000" the transmit frequency becomes 467.56250,
// 5 MHz up.
krv::ChannelRecord Channel(int number, const char* rx, int direction, const char* offset) {
    krv::ChannelRecord record = krv::NewChannelRecord(number);
    record.Valid = 1;
    record.RxFrequency.Assign(rx);
    record.OffsetDirection = static_cast<std::int16_t>(direction);
    record.OffsetFrequency.Assign(offset);
    return record;
}

// The export ends its lines with CR LF; splitting leaves an empty piece after the last one, which
// is dropped so the count is the number of lines.
QStringList Lines(const QByteArray& file) {
    QStringList lines = QString::fromUtf8(file).split("\r\n");
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

// Factory mode is on for every test; the dialog switches AutoTestMode on while it is open and off
// when it closes by export or Cancel.
class FrmAutoTestTest : public QObject {
    Q_OBJECT

    krv::ProgramPaths paths_ = krv::test::ShippedProgramFolder();
    krv::AppState app_;
    std::unique_ptr<krv::Codeplug> codeplug_;
    krv::DataDocument document_;
    RecordedMessages messages_;
    // Written files go here and are removed with the folder at the end of the run.
    QTemporaryDir folder_;
    std::unique_ptr<krv::Frm_AutoTest> dialog_;
    std::optional<std::filesystem::path> chosenFile_; // nothing: the Save box is cancelled
    // One filter for each time the save box was asked for.
    QStringList filters_;

    krv::DataContext Context() { return {*codeplug_, app_, document_, messages_}; }

    // Replaces the dialog's save box with a function that records the filter and answers
    // chosenFile_, so no file dialog opens.
    void Open() {
        dialog_ = std::make_unique<krv::Frm_AutoTest>(app_, *codeplug_, messages_);
        krv::FileDialogPair dialogs;
        dialogs.saveFile = [this](QWidget*, const QString&, const QString& filter) {
            filters_ << filter;
            return chosenFile_;
        };
        dialog_->SetFileDialogs(dialogs);
        dialog_->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog_.get()));
    }

    // The section boxes are named chkSection0 to chkSection11.
    QCheckBox& Box(int k) {
        return *dialog_->findChild<QCheckBox*>(QString("chkSection%1").arg(k));
    }
    void Click(const char* button) {
        QTest::mouseClick(dialog_->findChild<QPushButton*>(button), Qt::LeftButton);
    }
    std::filesystem::path FilePath(const QString& name) const {
        return folder_.filePath(name).toStdString();
    }
    // A file that cannot be opened reads as empty, so a missing file gives no lines.
    QByteArray ReadFile(const QString& name) const {
        QFile file(folder_.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Channels 1 and 3 alone; channel 1 a repeater 5 MHz up.
    void PutChannelsOneAndThree() {
        // Cleared first, so the table holds only these two channels, whatever NewData put in it.
        krv::ChannelTable& table = codeplug_->channels;
        table = krv::ChannelTable{};
        table.entries[0] = Channel(1, "046256250", 2, "000500000");
        table.entries[1] = Channel(3, "044000000", 0, "000000000");
        table.ChannelCount = 2;
    }

private slots:
    // Each test starts in English with new data from the init folder, no messages, no filters and
    // no chosen file, which makes the save box count as cancelled; the command line test calls
    // this again halfway through.
    void init() {
        app_ = krv::AppState{};
        app_.FactoryMode = true;
        krv::SelectLanguage(app_, paths_, 1);
        codeplug_ = std::make_unique<krv::Codeplug>();
        document_ = krv::DataDocument{};
        krv::NewData(Context(), paths_.InitFolder());
        messages_.shown.clear();
        chosenFile_.reset();
        filters_.clear();
    }

    void cleanup() { dialog_.reset(); }

    void boxesAsTheProductionLineHasThem_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 1;
        QTest::newRow("Chinese") << 2;
    }

    // In either language the title, buttons and section captions stay as compared here. Box 0 is
    // ticked and locked, five boxes are hidden, and each shown box must be at least as wide as its
    // size hint so no caption is cut.
    void boxesAsTheProductionLineHasThem() {
        QFETCH(int, language);
        krv::SelectLanguage(app_, paths_, static_cast<std::int16_t>(language));
        QVERIFY(!app_.AutoTestMode);
        Open();
        QVERIFY(app_.AutoTestMode);
        QCOMPARE(dialog_->windowTitle(), QString("电调生产频设置"));
        QCOMPARE(dialog_->findChild<QPushButton*>("Command1")->text(), QString("导出"));
        QCOMPARE(dialog_->findChild<QPushButton*>("Command2")->text(), QString("取消"));
        const struct {
            const char* caption;
            bool shown;
            bool ticked;
            bool enabled;
        } boxes[] = {
            {"信道", true, true, false},     {"收音机", false, false, true},
            {"AM", false, false, true},      {"MSK", false, false, true},
            {"整机功能", true, false, true}, {"组信道", false, false, true},
            {"DTMF", true, false, true},     {"2Tone", true, false, true},
            {"5Tone", true, false, true},    {"紧急报警", true, false, true},
            {"通讯簿", true, false, true},   {"信道扫描信息", false, false, true},
        };
        for (int k = 0; k < 12; ++k) {
            const auto& expected = boxes[k];
            QCOMPARE(Box(k).text(), QString(expected.caption));
            QCOMPARE(Box(k).isVisible(), expected.shown);
            QCOMPARE(Box(k).isChecked(), expected.ticked);
            QCOMPARE(Box(k).isEnabled(), expected.enabled);
            if (expected.shown)
                QVERIFY2(Box(k).width() >= Box(k).sizeHint().width(), expected.caption);
        }
        krv::test::SaveScreenshot(*dialog_, QString("auto_test_%1").arg(language));
        Click("Command2");
        QVERIFY(!dialog_->isVisible());
        QVERIFY(!app_.AutoTestMode);
    }

    void exportWritesTheChannelsAndTheirBlocks() {
        PutChannelsOneAndThree();
        const krv::ChannelTable before = codeplug_->channels;
        chosenFile_ = FilePath("line.EPM");
        Open();
        Box(0).click(); // disabled: stays ticked
        Click("Command1");
        QCOMPARE(filters_, QStringList{"电调生产频 (*.EPM)"});
        QVERIFY(!dialog_->isVisible());
        QVERIFY(!app_.AutoTestMode);
        QVERIFY(messages_.shown.empty());

        const QStringList lines = Lines(ReadFile("line.EPM"));
        // One header line, 9 * 2 lines, then 1024 block lines from index 19 and 16384 more: 17427
        // in all.
        QCOMPARE(lines.size(), 1 + 9 * 2 + 1024 + 16384);
        QCOMPARE(lines[0], QString("2,9"));
        QCOMPARE(lines[3], QString("\"接收频率|462.56250\""));
        QCOMPARE(lines[4], QString("\"发射频率|467.56250\""));
        QCOMPARE(lines[10], QString("\"显示信道ID|2\""));
        // Collects the blocks marked "1" among the 1024 block lines.
        QList<int> marked;
        for (int block = 0; block < 1024; ++block)
            if (lines[19 + block] == "1")
                marked << block;
        QCOMPARE(marked, (QList<int>{16, 17, 18, 19, 512, 513, 516, 517}));
        // The export reads the channels and leaves them unchanged.
        QVERIFY(codeplug_->channels == before);
    }

    // With no chosen file the save box counts as cancelled: it was asked for once, the dialog
    // stays open in auto test mode, and no file or message appears.
    void aCancelledSaveBoxWritesNothing() {
        const QStringList files = QDir(folder_.path()).entryList(QDir::Files);
        Open();
        Click("Command1");
        QCOMPARE(filters_.size(), 1);
        QVERIFY(dialog_->isVisible());
        QVERIFY(app_.AutoTestMode);
        QCOMPARE(QDir(folder_.path()).entryList(QDir::Files), files);
        QVERIFY(messages_.shown.empty());
    }

    // A path inside a folder that does not exist gives one message, and the window closes anyway.
    void aFileThatCannotBeWrittenIsReportedAndTheWindowCloses() {
        chosenFile_ = FilePath("no/such/folder.EPM");
        Open();
        Click("Command1");
        QCOMPARE(messages_.shown, std::vector<std::string>{"错误！文件无法操作！"});
        QVERIFY(!dialog_->isVisible());
    }

    // Channel 3's receive tone "XYZ1" cannot be encoded: the export reports it, writes no file and
    // stays open.
    void recordsThatCannotBeEncodedWriteNothing() {
        PutChannelsOneAndThree();
        codeplug_->channels.entries[1].RxTone.Assign("XYZ1");
        chosenFile_ = FilePath("x.EPM");
        Open();
        Click("Command1");
        QCOMPARE(messages_.shown, std::vector<std::string>{"SetCommDataByFrequencyError"});
        QVERIFY(!QFile::exists(folder_.filePath("x.EPM")));
        QVERIFY(dialog_->isVisible());
    }

    // Box indices to tick in the dialog and the matching section names for the command line; an
    // empty list exports the channels alone. The "all" row names its sections in another order
    // than the boxes, and the files must still match.
    void theCommandLineWritesTheSameFile_data() {
        QTest::addColumn<QList<int>>("boxes");
        QTest::addColumn<QString>("sections");
        QTest::newRow("channels") << QList<int>{} << QString();
        QTest::newRow("some") << QList<int>{4, 7, 10} << "option,2tone,book";
        QTest::newRow("all") << QList<int>{4, 6, 7, 8, 9, 10}
                             << "book,alert,5tone,2tone,dtmf,option";
    }

    // The data as the station's desk has it open, in Chinese; the command line reads the same
    // data file.
    void theCommandLineWritesTheSameFile() {
        QFETCH(QList<int>, boxes);
        QFETCH(QString, sections);
        PutChannelsOneAndThree();
        // A tone that encodes, unlike the one in the failure test.
        codeplug_->channels.entries[1].RxTone.Assign("0107");
        const auto dataFile = FilePath("desk.dat");
        // Saved, then everything is reset by init and read back, so the dialog and the command
        // line start from the same data file; the language becomes Chinese only after loading.
        QVERIFY(krv::SaveDataFile(Context(), dataFile));
        init();
        QVERIFY(krv::OpenDataFile(Context(), dataFile));
        krv::SelectLanguage(app_, paths_, 2);

        chosenFile_ = FilePath("dialog.EPM");
        Open();
        // Clicking a shown, unticked box ticks it.
        for (int k : boxes)
            Box(k).click();
        Click("Command1");
        QVERIFY(messages_.shown.empty());

        QStringList arguments{"export-epm", QString::fromStdString(dataFile.string()), "-o",
                              folder_.filePath("cli.EPM")};
        if (!sections.isEmpty())
            arguments << "--sections" << sections;
        QProcess cli;
        // KRV_BIN_DIR is set at build time; the run may take up to 30 seconds.
        cli.start(QString(KRV_BIN_DIR) + "/krv660", arguments);
        QVERIFY(cli.waitForFinished(30000));
        QCOMPARE(cli.exitCode(), 0);
        QCOMPARE(cli.readAllStandardError(), QByteArray());
        const QByteArray dialogFile = ReadFile("dialog.EPM");
        // The size check keeps two empty files from passing the comparison below.
        QVERIFY(Lines(dialogFile).size() > 1024 + 16384);
        QVERIFY(dialogFile == ReadFile("cli.EPM"));
    }
};

QTEST_MAIN(FrmAutoTestTest)
#include "frm_auto_test_test.moc"
