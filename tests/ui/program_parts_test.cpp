// The main window as the program puts it together: what the editors' OK does to the window
// around them.

#include "app/language_choice.h"
#include "files/new_data.h"
#include "files/saved_copy.h"
#include "program_parts.h"
#include "support/ui_fixture.h"
#include "ui/common/cell_grid_view.h"
#include "ui/main/channel_grid.h"
#include "ui/main/frm_main.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class ProgramPartsTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    std::unique_ptr<krv::ProgramData> data_;
    krv::ProgramPaths paths_ = krv::test::ShippedProgramFolder();
    std::unique_ptr<krv::SettingsStore> settings_;
    std::unique_ptr<krv::frmMain> window_;

    krv::ChannelGrid& Grid() { return *window_->findChild<krv::ChannelGrid*>("MSFlexGrid1"); }

    void Run(const char* action) {
        auto* entry = window_->findChild<QAction*>(action);
        QVERIFY2(entry && entry->isEnabled(), action);
        entry->trigger();
    }

    // Answers the next dialog with `fill`, then OK.
    static void AnswerWithOk(std::function<void(QWidget& dialog)> fill) {
        krv::test::AnswerNextModal([fill](QWidget& dialog) {
            fill(dialog);
            dialog.findChild<QPushButton*>("CommandOK")->click();
        });
    }

    void MakeWindow(bool factoryMode) {
        window_.reset();
        data_ = std::make_unique<krv::ProgramData>();
        data_->app.FactoryMode = factoryMode;
        krv::SelectLanguage(data_->app, paths_, 1);
        krv::NewData(data_->context, paths_.InitFolder());
        krv::TakeSavedCopy(data_->context);
        settings_ = std::make_unique<krv::SettingsStore>(
            krv::SettingsStore::InFile(folder_.filePath("settings.ini")));
        window_ = std::make_unique<krv::frmMain>(data_->app, paths_, *settings_);
        krv::InstallMainWindowParts(*window_, *data_, paths_);
        window_->show();
    }

private slots:
    void init() { MakeWindow(false); }

    void cleanup() {
        window_.reset();
        data_.reset();
    }

    void okOfTheChannelEditorRedrawsTheChannelsRow() {
        Grid().SetCurrentCell(12, 1);
        QCOMPARE(Grid().CellText(12, 1), QString());
        AnswerWithOk(
            [](QWidget& editor) { editor.findChild<QLineEdit*>("txtRxFreq")->setText("462.6"); });
        Run("mnuEditCH");
        QCOMPARE(Grid().CellText(12, 1), QString("462.60000"));
        QCOMPARE(Grid().CellText(12, 2), QString("462.55000")); // the first repeater frequency
    }

    void okOfTheFunctionSettingsRefillsTheGrid() {
        krv::ChannelTable& table = data_->codeplug.channels;
        krv::ChannelRecord channel = krv::NewChannelRecord(25);
        channel.Valid = 1;
        channel.RxFrequency.Assign("046256250");
        table.entries[static_cast<std::size_t>(table.ChannelCount++)] = channel;
        data_->codeplug.settings.option.ExtendedChannels = 0;
        window_->ShowListByData();
        QCOMPARE(Grid().RowHeightTwips(25), 0);

        AnswerWithOk([](QWidget& settings) {
            auto* channels = settings.findChild<QComboBox*>("cmbExtendedChannels");
            channels->setCurrentIndex(1);
            emit channels->activated(1);
        });
        Run("MnuViewSetMode");
        QCOMPARE(int(data_->codeplug.settings.option.ExtendedChannels), 1);
        QCOMPARE(Grid().RowHeightTwips(25), 300);
        QCOMPARE(Grid().CellText(25, 1), QString("462.56250"));
    }

    // In factory mode the test data entry opens the window, and a tuning byte changed there
    // makes the data modified; the automatic test entry opens its window.
    void factoryEntriesOpenTheirWindows() {
        MakeWindow(true);
        AnswerWithOk([](QWidget& testData) {
            QCOMPARE(testData.objectName(), QString("FrmTestData"));
            testData.findChild<QLineEdit*>("txtTestData2")->setText("5A");
        });
        Run("mnuTestData");
        QCOMPARE(int(data_->document.FactoryTestData[2]), 0x5A);
        QVERIFY(krv::IsDataModified(data_->context));

        QString opened;
        krv::test::AnswerNextModal([&opened](QWidget& autoTest) {
            opened = autoTest.objectName();
            autoTest.findChild<QPushButton*>("Command2")->click();
        });
        Run("MnuHelpAutoTest");
        QCOMPARE(opened, QString("Frm_AutoTest"));
        QVERIFY(!data_->app.AutoTestMode);
    }

    void dtmfEntryEditsTheDataOfARadioWithTheOption() {
        data_->app.OptionFlags = {0, 0, 1, 0};
        window_->ApplyOptionFlags();
        QVERIFY(window_->findChild<QAction*>("MnuViewDTMF")->isVisible());
        AnswerWithOk([](QWidget& editor) {
            editor.findChild<QLineEdit*>("txtCode0")->setText("1*2");
            editor.findChild<QLineEdit*>("txtOwnId")->setText("321");
        });
        Run("MnuViewDTMF");
        const krv::DtmfSettings& dtmf = data_->codeplug.settings.dtmf;
        QCOMPARE(dtmf.MemoryCodes[0].Digits.Stripped(), std::string("1E2"));
        QCOMPARE(dtmf.OwnId.Raw(), std::string("321"));
    }

    void okOfTheTwoToneEditorMovesChannelsOffEmptiedCodes() {
        krv::TwoToneSettings& twoTone = data_->codeplug.settings.twoTone;
        twoTone.Codes[5] = twoTone.Codes[0];
        krv::ChannelTable& table = data_->codeplug.channels;
        krv::ChannelRecord channel = krv::NewChannelRecord(12);
        channel.Valid = 1;
        channel.RxFrequency.Assign("046256250");
        channel.SignallingType = 2;
        channel.TwoToneIndex = 5;
        table.entries[static_cast<std::size_t>(table.ChannelCount++)] = channel;
        window_->ShowListByData();
        QCOMPARE(Grid().CellText(12, 10), QString("2tone 5"));

        data_->app.OptionFlags[krv::kTwoToneFlag] = 1;
        window_->ApplyOptionFlags();
        QVERIFY(window_->findChild<QAction*>("MnuView2Tone")->isVisible());
        AnswerWithOk([](QWidget& editor) {
            auto& grid = *editor.findChild<krv::CellGridView*>("grdTwoTone");
            grid.GoTo({5, 1});
            QApplication::processEvents();
            qobject_cast<QLineEdit*>(grid.OpenEditor())->clear();
        });
        Run("MnuView2Tone");
        QCOMPARE(twoTone.Codes[5].EmptyFlag, 1);
        QCOMPARE(Grid().CellText(12, 10), QString("2tone 0"));
    }
};

QTEST_MAIN(ProgramPartsTest)
#include "program_parts_test.moc"
