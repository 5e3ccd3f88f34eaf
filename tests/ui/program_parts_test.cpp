// The main window as the program puts it together: what the editors' OK does to the window
// around them.

#include "files/saved_copy.h"
#include "print/frm_print_list.h"
#include "support/program_window.h"
#include "support/ui_fixture.h"
#include "ui/common/cell_grid_view.h"
#include "ui/main/channel_grid.h"
#include "ui/main/frm_main.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

// Each test slot gets a fresh main window from init and loses it in cleanup, so channels and
// settings changed by one test never reach the next. The temporary folder and the shipped program
// paths stay the same across all slots.
class ProgramPartsTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    // Read by every MakeWindow call, so the windows of all tests load the same shipped program
    // folder.
    krv::ProgramPaths paths_ = krv::test::ShippedProgramFolder();
    // Holds the window and the program data; tests change the codeplug through program_.data and
    // read the results back from the window.
    krv::test::ProgramWindow program_;

    // Finds the channel grid by its object name and dereferences it without a check, so a renamed
    // grid crashes the run instead of failing a comparison.
    krv::ChannelGrid& Grid() {
        return *program_.window->findChild<krv::ChannelGrid*>("MSFlexGrid1");
    }

    // Fails when the menu action is missing or disabled, with the action name as the message.
    // Hidden editors, such as the ones behind option flags, are caught here. trigger() opens the
    // editor modally and returns only after it closes, so its answer must be queued before the
    // call.
    void Run(const char* action) {
        auto* entry = program_.window->findChild<QAction*>(action);
        QVERIFY2(entry && entry->isEnabled(), action);
        entry->trigger();
    }

    // Answers the next dialog with `fill`, then OK.
    static void AnswerWithOk(std::function<void(QWidget& dialog)> fill) {
        // The handler runs once the dialog is up. fill runs before OK, so OK commits the values
        // typed into the editor.
        krv::test::AnswerNextModal([fill](QWidget& dialog) {
            fill(dialog);
            dialog.findChild<QPushButton*>("CommandOK")->click();
        });
    }

    // Settings go to settings.ini in the temporary folder, so anything the window writes stays out
    // of the shipped folder.
    void MakeWindow(bool factoryMode) {
        program_.Make(paths_, folder_.filePath("settings.ini"), factoryMode);
        program_.window->show();
    }

private slots:
    // Runs before every test slot, giving each one a normal-mode window.
    void init() { MakeWindow(false); }

    // Runs after every slot so that the next init builds a new window and new data.
    void cleanup() { program_.Close(); }

    void okOfTheChannelEditorRedrawsTheChannelsRow() {
        // The channel editor works on the current row, here channel 12. That row is still empty,
        // as the next line checks.
        Grid().SetCurrentCell(12, 1);
        QCOMPARE(Grid().CellText(12, 1), QString());
        AnswerWithOk(
            [](QWidget& editor) { editor.findChild<QLineEdit*>("txtRxFreq")->setText("462.6"); });
        Run("mnuEditCH");
        // The typed "462.6" comes back formatted with five decimals.
        QCOMPARE(Grid().CellText(12, 1), QString("462.60000"));
        QCOMPARE(Grid().CellText(12, 2), QString("462.55000")); // the first repeater frequency
    }

    // Channel 25 is hidden while extended channels are off (row height 0). Turning them on in the
    // function settings must refill the grid, giving the row 300 twips and its frequency.
    void okOfTheFunctionSettingsRefillsTheGrid() {
        krv::ChannelTable& table = program_.data->codeplug.channels;
        krv::ChannelRecord channel = krv::NewChannelRecord(25);
        channel.Valid = 1;
        // Stored as the digit string "046256250". The grid shows this value as 462.56250 in column
        // 1.
        channel.RxFrequency.Assign("046256250");
        // Appends at index ChannelCount and then counts the new channel, so the table must still
        // have a free entry.
        table.entries[static_cast<std::size_t>(table.ChannelCount++)] = channel;
        program_.data->codeplug.settings.option.ExtendedChannels = 0;
        program_.window->ShowListByData();
        QCOMPARE(Grid().RowHeightTwips(25), 0);

        AnswerWithOk([](QWidget& settings) {
            auto* channels = settings.findChild<QComboBox*>("cmbExtendedChannels");
            channels->setCurrentIndex(1);
            // setCurrentIndex does not emit activated, which Qt emits only for user choices, so
            // the signal is raised by hand for the settings handler to react.
            emit channels->activated(1);
        });
        Run("MnuViewSetMode");
        QCOMPARE(int(program_.data->codeplug.settings.option.ExtendedChannels), 1);
        QCOMPARE(Grid().RowHeightTwips(25), 300);
        QCOMPARE(Grid().CellText(25, 1), QString("462.56250"));
    }

    void filePrintSavesThePrintoutOfTheDataInMemory() {
        // The printout is expected to name this file, as checked on the pdftotext output below.
        program_.data->document.filePath = folder_.filePath("mine.dat").toStdString();
        const QString pdf = folder_.filePath("mine.pdf");
        bool closed = false;
        krv::test::AnswerNextModal([&](QWidget& dialog) {
            auto* print = qobject_cast<krv::FrmPrintList*>(&dialog);
            QVERIFY(print);
            dialog.findChild<QCheckBox*>("chkPrintItem8")->setChecked(true);
            print->SaveAsPdf(pdf);
            // Recorded inside the handler, right after SaveAsPdf, because the dialog has closed by
            // the time Run returns.
            closed = !dialog.isVisible();
        });
        Run("mnuFilePrint");
        QVERIFY(closed);
        QProcess text;
        // pdftotext must be on the PATH. "-layout" keeps the page layout and "-" sends the text to
        // standard output, which is read below.
        text.start("pdftotext", {"-layout", pdf, "-"});
        QVERIFY(text.waitForFinished());
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(printed.contains("mine.dat") && printed.contains("Embedded Message"),
                 qPrintable(printed));
    }

    // In factory mode the test data entry opens the window, and a tuning byte changed there
    // makes the data modified; the automatic test entry opens its window.
    void factoryEntriesOpenTheirWindows() {
        // Replaces the window that init made with one in factory mode, where the factory entries
        // exist.
        MakeWindow(true);
        AnswerWithOk([](QWidget& testData) {
            QCOMPARE(testData.objectName(), QString("FrmTestData"));
            // The text "5A" ends up as the byte 0x5A in FactoryTestData[2].
            testData.findChild<QLineEdit*>("txtTestData2")->setText("5A");
        });
        Run("mnuTestData");
        QCOMPARE(int(program_.data->document.FactoryTestData[2]), 0x5A);
        QVERIFY(krv::IsDataModified(program_.data->context));

        QString opened;
        krv::test::AnswerNextModal([&opened](QWidget& autoTest) {
            opened = autoTest.objectName();
            // Command2 closes the automatic test window, after which AutoTestMode must be off
            // again.
            autoTest.findChild<QPushButton*>("Command2")->click();
        });
        Run("MnuHelpAutoTest");
        QCOMPARE(opened, QString("Frm_AutoTest"));
        QVERIFY(!program_.data->app.AutoTestMode);
    }

    void dtmfEntryEditsTheDataOfARadioWithTheOption() {
        // With only the third flag set, ApplyOptionFlags must show the DTMF entry.
        program_.data->app.OptionFlags = {0, 0, 1, 0};
        program_.window->ApplyOptionFlags();
        QVERIFY(program_.window->findChild<QAction*>("MnuViewDTMF")->isVisible());
        AnswerWithOk([](QWidget& editor) {
            editor.findChild<QLineEdit*>("txtCode0")->setText("1*2");
            editor.findChild<QLineEdit*>("txtOwnId")->setText("321");
        });
        Run("MnuViewDTMF");
        const krv::DtmfSettings& dtmf = program_.data->codeplug.settings.dtmf;
        // The typed "*" is stored as "E", so "1*2" reads back as "1E2".
        QCOMPARE(dtmf.MemoryCodes[0].Digits.Stripped(), std::string("1E2"));
        QCOMPARE(dtmf.OwnId.Raw(), std::string("321"));
    }

    void okOfTheTwoToneEditorMovesChannelsOffEmptiedCodes() {
        krv::TwoToneSettings& twoTone = program_.data->codeplug.settings.twoTone;
        // Copying code 0 makes code 5 a used code, so channel 12 can point at it before the editor
        // empties it.
        twoTone.Codes[5] = twoTone.Codes[0];
        krv::ChannelTable& table = program_.data->codeplug.channels;
        krv::ChannelRecord channel = krv::NewChannelRecord(12);
        channel.Valid = 1;
        channel.RxFrequency.Assign("046256250");
        channel.SignallingType = 2;
        channel.TwoToneIndex = 5;
        table.entries[static_cast<std::size_t>(table.ChannelCount++)] = channel;
        program_.window->ShowListByData();
        // Column 10 shows the signalling as a kind and a code number.
        QCOMPARE(Grid().CellText(12, 10), QString("2tone 5"));

        program_.data->app.OptionFlags[krv::kTwoToneFlag] = 1;
        program_.window->ApplyOptionFlags();
        QVERIFY(program_.window->findChild<QAction*>("MnuView2Tone")->isVisible());
        AnswerWithOk([](QWidget& editor) {
            auto& grid = *editor.findChild<krv::CellGridView*>("grdTwoTone");
            // processEvents lets the move to row 5 settle before OpenEditor, so the editor opens
            // on that cell; clearing it empties code 5.
            grid.GoTo({5, 1});
            QApplication::processEvents();
            qobject_cast<QLineEdit*>(grid.OpenEditor())->clear();
        });
        Run("MnuView2Tone");
        QCOMPARE(twoTone.Codes[5].EmptyFlag, 1);
        // Emptying code 5 moves the channel to code 0, and OK redraws the row.
        QCOMPARE(Grid().CellText(12, 10), QString("2tone 0"));
    }

    // Three editors run one after another in the same window. Each AnswerWithOk is queued just
    // before the Run that opens its dialog.
    void scanAlarmAndContactBookEntriesEditTheData() {
        AnswerWithOk([](QWidget& editor) {
            editor.findChild<QComboBox*>("cmbScanMode")->setCurrentIndex(1);
        });
        Run("MnuViewScan");
        QCOMPARE(int(program_.data->codeplug.settings.scan.ScanMode), 1);

        AnswerWithOk(
            [](QWidget& editor) { editor.findChild<QComboBox*>("cmbCycles")->setCurrentIndex(4); });
        Run("MnuViewAlert");
        QCOMPARE(int(program_.data->codeplug.settings.alert.EmergencyCycles), 4);

        AnswerWithOk([](QWidget& editor) {
            auto& grid = *editor.findChild<krv::CellGridView*>("grdBook");
            grid.GoTo({3, 2});
            QApplication::processEvents();
            qobject_cast<QLineEdit*>(grid.OpenEditor())->setText("NEW");
        });
        Run("MnuCommBook");
        QCOMPARE(program_.data->codeplug.contactBook[3].Name.Stripped(), std::string("NEW"));
    }

    void okOfTheFiveToneEditorMovesChannelsOffEmptiedCodes() {
        krv::FiveToneSettings& fiveTone = program_.data->codeplug.settings.fiveTone;
        // Sets a five-digit own ID, with a matching length, before the codes are filled.
        fiveTone.OwnId.Assign("67890");
        fiveTone.OwnIdLength = 5;
        // Codes 2 and 6 get the same five digits; channel 12 is put on code 6.
        for (const std::size_t n : {2u, 6u}) {
            fiveTone.Codes[n].EmptyFlag = 0;
            fiveTone.Codes[n].Digits.Assign("12345");
            fiveTone.Codes[n].DigitCount = 5;
        }
        krv::ChannelTable& table = program_.data->codeplug.channels;
        krv::ChannelRecord channel = krv::NewChannelRecord(12);
        channel.Valid = 1;
        channel.RxFrequency.Assign("046256250");
        channel.SignallingType = 3;
        channel.FiveToneIndex = 6;
        table.entries[static_cast<std::size_t>(table.ChannelCount++)] = channel;
        program_.window->ShowListByData();
        QCOMPARE(Grid().CellText(12, 10), QString("5tone 6"));

        program_.data->app.OptionFlags[krv::kFiveToneFlag] = 1;
        program_.window->ApplyOptionFlags();
        QVERIFY(program_.window->findChild<QAction*>("MnuView5Tone")->isVisible());
        // Checks isEnabled as well as visibility, because Run fails on either a hidden or a
        // disabled entry.
        QVERIFY(program_.window->findChild<QAction*>("MnuView5Tone")->isEnabled());
        AnswerWithOk([](QWidget& editor) {
            editor.findChild<QTabWidget*>("tabPages")->setCurrentIndex(2); // the code list
            // The five-tone grid is on the code list page, which is selected just above before the
            // cell is reached.
            auto& grid = *editor.findChild<krv::CellGridView*>("grdFiveTone");
            grid.GoTo({6, 2});
            QApplication::processEvents();
            qobject_cast<QLineEdit*>(grid.OpenEditor())->clear();
        });
        Run("MnuView5Tone");
        QCOMPARE(fiveTone.Codes[6].EmptyFlag, 1);
        // The record is checked as well as the grid: the last table entry is the channel appended
        // above, now on code 2.
        QCOMPARE(table.entries[static_cast<std::size_t>(table.ChannelCount - 1)].FiveToneIndex, 2);
        QCOMPARE(Grid().CellText(12, 10), QString("5tone 2"));
    }
};

// QTEST_MAIN creates the QApplication and runs the slots. The moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(ProgramPartsTest)
#include "program_parts_test.moc"
