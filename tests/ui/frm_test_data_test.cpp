// The factory's test data window: what its boxes take, OK and Cancel, the refusal of boxes that
// hold no byte, and test data files loaded and saved through it.

#include "app/built_in_messages.h"
#include "app/language_choice.h"
#include "app/message_sink.h"
#include "codeplug/codeplug.h"
#include "files/data_document.h"
#include "files/saved_copy.h"
#include "frm_dialog_checks.h"
#include "support/ui_fixture.h"
#include "ui/common/twips.h"
#include "ui/factory/frm_test_data.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Tests the factory test data dialog FrmTestData on a DataDocument whose 16-byte FactoryTestData
// starts as kRadioBlock, with the saved copy taken from that state so IsDataModified starts false.
// Messages the dialog shows are recorded instead of displayed, and its file dialogs are replaced
// by lambdas that log each call in fileDialogs_ and answer with chosenFile_, so Load and Save work
// on files in a temporary folder. Each test opens the dialog, edits the boxes Field returns, then
// presses OK, Cancel, Load (Command1_0) or Save (Command1_1) and checks the document, the boxes,
// the messages and the files.
class RecordedMessages : public krv::MessageSink {
public:
    void ShowMessage(const std::string& text) override { shown.push_back(text); }
    // Each ShowMessage call appends its text in order, so a test can compare the whole list and
    // see both the wording and how many messages came.
    std::vector<std::string> shown;
};

// The byte at position p is p * 0x11, so the box for position 10 shows "AA" and a test can work
// out any box's text from its position.
const krv::FactoryTestBlock kRadioBlock{0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                                        0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};

} // namespace

class FrmTestDataTest : public QObject {
    Q_OBJECT

    krv::AppState app_;
    krv::Codeplug codeplug_;
    krv::DataDocument document_;
    RecordedMessages messages_;
    // The folder and every file written into it are removed when the test object is destroyed.
    QTemporaryDir folder_;
    std::unique_ptr<krv::FrmTestData> dialog_;
    // What the file dialogs answer; nothing is a cancelled dialog.
    std::optional<std::filesystem::path> chosenFile_;
    QStringList fileDialogs_;

    krv::DataContext Context() { return {codeplug_, app_, document_, messages_}; }

    void Open() {
        dialog_ = std::make_unique<krv::FrmTestData>(Context());
        krv::FileDialogPair dialogs;
        // The lambdas are installed before any click can reach Load or Save; each logs its filter,
        // and for Save the proposed path too, so a test can check which dialog opened and what it
        // offered.
        dialogs.openFile = [this](QWidget*, const QString& filter) {
            fileDialogs_ << "open " + filter;
            return chosenFile_;
        };
        dialogs.saveFile = [this](QWidget*, const QString& proposed, const QString& filter) {
            fileDialogs_ << "save " + proposed + " " + filter;
            return chosenFile_;
        };
        dialog_->SetFileDialogs(dialogs);
        dialog_->show();
        // Focus and key tests need a window that is really shown, so the test waits until the
        // window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(dialog_.get()));
    }

    QLineEdit& Field(int position) { return *dialog_->Field(position); }
    void Click(const char* button) {
        QTest::mouseClick(dialog_->findChild<QPushButton*>(button), Qt::LeftButton);
    }
    std::string FilePath(const char* name) const { return folder_.filePath(name).toStdString(); }
    void WriteFile(const char* name, const QByteArray& bytes) const {
        QFile file(folder_.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray ReadFile(const char* name) const {
        QFile file(folder_.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase() { krv::SelectLanguage(app_, krv::test::ShippedProgramFolder(), 1); }

    void init() {
        // Factory mode is on unless a test turns it off, and English is selected again because
        // some tests switch to Chinese and app_ lives across tests.
        app_.FactoryMode = true;
        krv::SelectLanguage(app_, krv::test::ShippedProgramFolder(), 1);
        document_ = krv::DataDocument{};
        document_.FactoryTestData = kRadioBlock;
        // The saved copy is taken after the block is set, so every test starts with the document
        // unmodified.
        krv::TakeSavedCopy(Context());
        messages_.shown.clear();
        chosenFile_.reset();
        fileDialogs_.clear();
    }

    // Destroying the dialog after each test keeps its window out of the next test.
    void cleanup() { dialog_.reset(); }

    void showsTheVisibleBytesWithTheirLabels_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("label2");
        QTest::addColumn<QString>("load");
        QTest::newRow("English") << 1 << "Test Data"
                                 << "Frequency Adjust"
                                 << "&Load";
        QTest::newRow("Chinese") << 2 << "测试数据"
                                 << "频率调整"
                                 << "加载(&L)";
    }

    void showsTheVisibleBytesWithTheirLabels() {
        QFETCH(int, language);
        QFETCH(QString, title);
        QFETCH(QString, label2);
        QFETCH(QString, load);
        krv::SelectLanguage(app_, krv::test::ShippedProgramFolder(),
                            static_cast<std::int16_t>(language));
        Open();
        QCOMPARE(dialog_->windowTitle(), title);
        QCOMPARE(dialog_->findChild<QLabel*>("lblTestData2")->text(), label2);
        QCOMPARE(dialog_->findChild<QPushButton*>("Command1_0")->text(), load);
        for (int position : {0, 1, 15})
            QVERIFY(!dialog_->Field(position));
        for (int position = 2; position <= 14; ++position) {
            QCOMPARE(Field(position).text(),
                     QString("%1").arg(position * 0x11, 2, 16, QChar('0')).toUpper());
            QCOMPARE(Field(position).maxLength(), position == 14 ? 3 : 2);
        }
        krv::test::CheckCaptions(*dialog_, krv::TwipsToPixelsX(*dialog_, 50));
        krv::test::SaveScreenshot(*dialog_, QString("test_data_%1").arg(language));
    }

    void boxesTakeHexadecimalDigitsOnly_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("digits") << "09"
                                << "09";
        QTest::newRow("capitals") << "AF"
                                  << "AF";
        // Small letters are upper-cased as they are typed, and any other character, 'g' included,
        // is dropped.
        QTest::newRow("small letters become capitals") << "bf"
                                                       << "BF";
        QTest::newRow("g refused") << "g"
                                   << "";
        QTest::newRow("others refused") << "x- ."
                                        << "";
        QTest::newRow("no more than the box's length") << "123"
                                                       << "12";
    }

    void boxesTakeHexadecimalDigitsOnly() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Open();
        // Focus comes first so the key clicks act on the box as typing would.
        Field(3).setFocus();
        Field(3).clear();
        QTest::keyClicks(&Field(3), typed);
        QCOMPARE(Field(3).text(), shown);
    }

    void clipboardKeysAreRefused() {
        Open();
        QApplication::clipboard()->setText("AB");
        Field(4).setFocus();
        Field(4).selectAll();
        QTest::keyClick(&Field(4), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(&Field(4), Qt::Key_X, Qt::ControlModifier);
        // Paste and cut both leave the selected "44" in place, and copy leaves the clipboard still
        // holding "AB".
        QCOMPARE(Field(4).text(), QString("44"));
        QTest::keyClick(&Field(4), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("AB"));
        QCOMPARE(Field(4).contextMenuPolicy(), Qt::NoContextMenu);
    }

    void enterMovesOnAndFocusSelectsAll() {
        Open();
        Field(5).setFocus();
        QTest::keyClick(&Field(5), Qt::Key_Return);
        QVERIFY(Field(6).hasFocus());
        QVERIFY(dialog_->isVisible()); // Enter is not OK
        // Return moves focus to the next box without accepting the dialog, and the box that gains
        // focus selects its whole text; the check polls because the selection may arrive after the
        // focus change.
        QTRY_COMPARE(Field(6).selectedText(), QString("66"));
    }

    void okMakesTheCopyTheTuningBytes_data() {
        QTest::addColumn<bool>("factoryMode");
        QTest::newRow("factory mode") << true;
        QTest::newRow("normal mode") << false;
    }

    // Only in factory mode do the tuning bytes count among the data a save keeps.
    void okMakesTheCopyTheTuningBytes() {
        QFETCH(bool, factoryMode);
        app_.FactoryMode = factoryMode;
        // The saved copy is taken again under the chosen mode, so both rows start from an
        // unmodified document.
        krv::TakeSavedCopy(Context());
        Open();
        // setText skips key filtering; OK reads the text as hex, so "5A" becomes byte 0x5A at
        // index 2.
        Field(2).setText("5A");
        Click("CommandOK");
        QVERIFY(!dialog_->isVisible());
        QCOMPARE(dialog_->result(), int(QDialog::Accepted));
        krv::FactoryTestBlock expected = kRadioBlock;
        expected[2] = 0x5A;
        QVERIFY(document_.FactoryTestData == expected);
        // The edit changes only FactoryTestData, so the modified state follows the mode alone.
        QCOMPARE(krv::IsDataModified(Context()), factoryMode);
    }

    void cancelChangesNothing() {
        Open();
        Field(2).setText("5A");
        Click("CommandCancel");
        QVERIFY(!dialog_->isVisible());
        // Cancel discards the typed "5A", and the document and its modified state stay as init
        // left them.
        QVERIFY(document_.FactoryTestData == kRadioBlock);
        QVERIFY(!krv::IsDataModified(Context()));
    }

    void boxesWithoutAByteAreRefused_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // Box 14 takes three characters, so "1FF" and "100" can be typed yet lie above FF. Empty
        // boxes and boxes over FF are refused alike, with a message that names the box by its
        // label.
        QTest::newRow("OK, empty") << "CommandOK" << 7 << ""
                                   << "Offset frequency of 25K needs a hexadecimal value from 00 "
                                      "to FF.";
        QTest::newRow("OK, over FF") << "CommandOK" << 14 << "1FF"
                                     << "RSSI needs a hexadecimal value from 00 to FF.";
        QTest::newRow("Save, empty") << "Command1_1" << 2 << ""
                                     << "Frequency Adjust needs a hexadecimal value from 00 to FF.";
        QTest::newRow("Save, over FF") << "Command1_1" << 14 << "100"
                                       << "RSSI needs a hexadecimal value from 00 to FF.";
    }

    void boxesWithoutAByteAreRefused() {
        QFETCH(QString, button);
        QFETCH(int, position);
        QFETCH(QString, text);
        QFETCH(QString, message);
        chosenFile_ = FilePath("refused.ted");
        Open();
        Field(3).setText("01"); // a change before the refused box, which must not be taken
        Field(position).setText(text);
        Field(13).setFocus();
        // Focus starts on box 13 so the test can see the refusal move it to the refused box.
        Click(button.toLatin1().constData());
        QCOMPARE(messages_.shown, std::vector<std::string>{message.toStdString()});
        QVERIFY(dialog_->isVisible());
        QTRY_VERIFY(Field(position).hasFocus());
        // The earlier "01" in box 3 is not stored either, because every box is checked before any
        // byte is taken; a refused Save opens no file dialog and writes no file.
        QVERIFY(document_.FactoryTestData == kRadioBlock);
        QVERIFY(fileDialogs_.isEmpty());
        QVERIFY(!QFile::exists(folder_.filePath("refused.ted")));
    }

    void refusalNamesTheBoxInChinese() {
        krv::SelectLanguage(app_, krv::test::ShippedProgramFolder(), 2);
        Open();
        Field(10).clear();
        Click("CommandOK");
        // Box 10 is empty, and the refusal uses its Chinese label inside the Chinese sentence.
        QCOMPARE(messages_.shown,
                 std::vector<std::string>{"麦克风灵敏度必须是 00 到 FF 之间的十六进制数。"});
    }

    void saveAndLoadRoundTrip() {
        document_.LastTestDataPath = FilePath("last.ted");
        chosenFile_ = FilePath("saved.ted");
        Open();
        // The single digit "a" is read as 0x0A, and "0FF" in the three-character box as 0xFF.
        Field(2).setText("a");
        Field(14).setText("0FF");
        Click("Command1_1");
        QCOMPARE(fileDialogs_,
                 QStringList{"save " + folder_.filePath("last.ted") + " Test Data File (*.ted)"});
        QByteArray expected(reinterpret_cast<const char*>(kRadioBlock.data()), 16);
        expected[2] = '\x0A';
        expected[14] = '\xFF';
        // The file holds exactly the 16 block bytes, with the two edits in place.
        QCOMPARE(ReadFile("saved.ted"), expected);
        QCOMPARE(document_.LastTestDataPath.string(), FilePath("saved.ted"));
        QVERIFY(messages_.shown.empty());

        // A longer file gives its first 16 bytes.
        WriteFile("other.ted", QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E"
                                          "\x0F\x10 and more",
                                          25));
        // The file written above is 25 bytes long: 16 data bytes, then the 9 of " and more". Load
        // takes bytes 0 to 15, so box 2 shows byte 0x03 and box 14 shows byte 0x0F.
        chosenFile_ = FilePath("other.ted");
        Click("Command1_0");
        QCOMPARE(fileDialogs_.last(), QString("open Test Data File (*.ted)"));
        QCOMPARE(Field(2).text(), QString("03"));
        QCOMPARE(Field(14).text(), QString("0F"));
        QCOMPARE(document_.LastTestDataPath.string(), FilePath("other.ted"));
        QVERIFY(document_.FactoryTestData == kRadioBlock); // until OK

        Click("CommandOK");
        const krv::FactoryTestBlock loaded{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
        // OK stores all sixteen loaded bytes, including those at positions 0, 1 and 15, which have
        // no box.
        QVERIFY(document_.FactoryTestData == loaded);
    }

    void filesThatCannotBeReadAreRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes"); // null: no such file
        QTest::newRow("missing") << "missing.ted" << QByteArray();
        // Fifteen bytes, one short of a block.
        QTest::newRow("short") << "short.ted" << QByteArray("0123456789ABCDE");
        QTest::newRow("empty") << "empty.ted" << QByteArray("");
    }

    void filesThatCannotBeReadAreRefused() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        // A null array writes no file; that is what separates the missing row from the empty-file
        // row, whose array is empty but not null.
        if (!bytes.isNull())
            WriteFile(name.toLatin1().constData(), bytes);
        document_.LastTestDataPath = FilePath("kept.ted");
        chosenFile_ = folder_.filePath(name).toStdString();
        Open();
        Field(2).setText("7"); // typed, not yet taken: Load must not undo it either
        Click("Command1_0");
        // All three cases give the same message, and the typed box, the other boxes and
        // LastTestDataPath stay as they were.
        QCOMPARE(messages_.shown, std::vector<std::string>{"file error."});
        QCOMPARE(Field(2).text(), QString("7"));
        QCOMPARE(Field(3).text(), QString("33"));
        QCOMPARE(document_.LastTestDataPath.string(), FilePath("kept.ted"));
    }

    void aSaveThatFailsSaysSo() {
        krv::SelectLanguage(app_, krv::test::ShippedProgramFolder(), 2);
        // The folder in this path does not exist, so writing the file fails.
        chosenFile_ = FilePath("no/such/folder.ted");
        Open();
        // A failed save reports the built-in FileError text in the current language, records no
        // path and leaves the dialog open.
        Click("Command1_1");
        QCOMPARE(messages_.shown,
                 std::vector<std::string>{krv::BuiltInMessages(krv::BuiltInMessage::FileError, 2)});
        QVERIFY(document_.LastTestDataPath.empty());
        QVERIFY(dialog_->isVisible());
    }

    void cancelledFileDialogsChangeNothing() {
        // The folder listing taken before the dialog opens must be the same at the end.
        const QStringList files = QDir(folder_.path()).entryList(QDir::Files);
        Open();
        Field(2).setText("7");
        // chosenFile_ holds no value here, so both file dialogs answer as cancelled: each one is
        // logged, and then Load and Save do nothing.
        Click("Command1_0");
        Click("Command1_1");
        QCOMPARE(fileDialogs_.size(), 2);
        QCOMPARE(Field(2).text(), QString("7"));
        QVERIFY(messages_.shown.empty());
        QVERIFY(document_.LastTestDataPath.empty());
        QCOMPARE(QDir(folder_.path()).entryList(QDir::Files), files);
    }
};

QTEST_MAIN(FrmTestDataTest)
#include "frm_test_data_test.moc"
