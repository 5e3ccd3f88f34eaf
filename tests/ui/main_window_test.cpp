// The main window's menus, toolbar, tree, bars and caption, and where each command goes.

#include "app/language_choice.h"
#include "support/ui_fixture.h"
#include "ui/common/twips.h"
#include "ui/main/frm_main.h"
#include "ui/main/main_tree.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <set>

using krv::MainCommand;

// Registering MainCommand as a metatype lets it serve as a QTest data column and be read with
// QFETCH.
Q_DECLARE_METATYPE(krv::MainCommand)

namespace {

// RecordAllCommands gives a handler only to the commands listed here, and entryRunsItsCommand
// expects each of its entries to be enabled, so every command in those rows must appear in this
// list.
const MainCommand kAllCommands[] = {
    MainCommand::FileNew,
    MainCommand::FileOpen,
    MainCommand::FileSave,
    MainCommand::FileSaveAs,
    MainCommand::FilePrint,
    MainCommand::FileExit,
    MainCommand::ModelInfo,
    MainCommand::ChannelCut,
    MainCommand::ChannelCopy,
    MainCommand::ChannelPaste,
    MainCommand::ChannelDelete,
    MainCommand::EditChannel,
    MainCommand::FunctionSettings,
    MainCommand::Dtmf,
    MainCommand::TwoTone,
    MainCommand::FiveTone,
    MainCommand::Scan,
    MainCommand::Alert,
    MainCommand::ContactBook,
    MainCommand::EmbeddedRead,
    MainCommand::TestData,
    MainCommand::PortSettings,
    MainCommand::Language,
    MainCommand::InitData,
    MainCommand::RadioRead,
    MainCommand::RadioWrite,
    MainCommand::RadioPassword,
    MainCommand::ToggleToolBar,
    MainCommand::ToggleStatusBar,
    MainCommand::About,
    MainCommand::AutoTest,
};

// QTreeWidgetItemIterator walks every item, children included, in display order, so the list shows
// both the keys and how they are ordered. The const_cast is needed only because the iterator takes
// a non-const tree.
QStringList TreeKeys(const QTreeWidget& tree) {
    QStringList keys;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it; ++it)
        keys << krv::NodeKey(**it);
    return keys;
}

// Linear search over the same walk as TreeKeys; returns the first item whose key matches, or
// nullptr when none does.
QTreeWidgetItem* TreeNode(const QTreeWidget& tree, const QString& key) {
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it; ++it)
        if (krv::NodeKey(**it) == key)
            return *it;
    return nullptr;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<krv::test::UiFixture> fixture_;
    // Holds references to the fixture's app, paths and settings, so it has to be destroyed before
    // the fixture is replaced.
    std::unique_ptr<krv::frmMain> window_;
    krv::DataDocument document_; // outlives the window that names it
    // Commands in the order they were triggered; init clears it so each test and data row starts
    // empty.
    std::vector<MainCommand> ran_;

    // qFatal stops the whole run and prints the missing name, so a renamed action is reported
    // clearly instead of failing on a null pointer in the caller.
    QAction* Action(const char* name) const {
        auto* action = window_->findChild<QAction*>(name);
        if (!action)
            qFatal("no action %s", name);
        return action;
    }

    // FactoryMode is set before construction because the window decides its tree nodes and factory
    // entries as it is built. Assigning the new window destroys the previous one.
    void MakeWindow(bool factoryMode = false) {
        fixture_->app.FactoryMode = factoryMode;
        window_ =
            std::make_unique<krv::frmMain>(fixture_->app, *fixture_->paths, *fixture_->settings);
    }

    // Every command records itself instead of running.
    void RecordAllCommands() {
        // Each handler captures this and its own command, so a trigger appends exactly that
        // command. Handlers belong to one window and must be installed again after MakeWindow.
        for (const MainCommand command : kAllCommands)
            window_->SetCommandHandler(command, [this, command] { ran_.push_back(command); });
    }

private slots:
    void init() {
        fixture_ = std::make_unique<krv::test::UiFixture>();
        ran_.clear();
        MakeWindow();
    }
    // Resetting the window here, before init replaces the fixture, means the window never outlives
    // the state it refers to.
    void cleanup() { window_.reset(); }

    // Each row pairs an entry's object name with the command it must run. Menu and toolbar entries
    // that share a command each get a row, e.g. mnuFileNew and TNewFile both run FileNew.
    void entryRunsItsCommand_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<MainCommand>("command");
        const std::pair<const char*, MainCommand> rows[] = {
            {"mnuFileNew", MainCommand::FileNew},
            {"mnuFileOpen", MainCommand::FileOpen},
            {"mnuFileSave", MainCommand::FileSave},
            {"mnuFileSaveAs", MainCommand::FileSaveAs},
            {"mnuFilePrint", MainCommand::FilePrint},
            {"mnuFileExit", MainCommand::FileExit},
            {"MnuModelInfo", MainCommand::ModelInfo},
            {"MnuCHCut", MainCommand::ChannelCut},
            {"MnuCHCopy", MainCommand::ChannelCopy},
            {"MnuCHPaste", MainCommand::ChannelPaste},
            {"MnuCHDelete", MainCommand::ChannelDelete},
            {"mnuEditCH", MainCommand::EditChannel},
            {"MnuViewSetMode", MainCommand::FunctionSettings},
            {"MnuEMg", MainCommand::EmbeddedRead},
            {"MnuSetCom", MainCommand::PortSettings},
            {"MnuSetLanguage", MainCommand::Language},
            {"MnuSetInit", MainCommand::InitData},
            {"mnuProRead", MainCommand::RadioRead},
            {"MnuProWrite", MainCommand::RadioWrite},
            {"MnuProPassWord", MainCommand::RadioPassword},
            {"MnuViewToolBar", MainCommand::ToggleToolBar},
            {"MnuViewStatusBar", MainCommand::ToggleStatusBar},
            {"MnuHelpAbout", MainCommand::About},
            {"TNewFile", MainCommand::FileNew},
            {"TOpenFile", MainCommand::FileOpen},
            {"TSaveFile", MainCommand::FileSave},
            {"TCommRead", MainCommand::RadioRead},
            {"TCommPort", MainCommand::PortSettings},
            {"TCommWrite", MainCommand::RadioWrite},
            {"CHCut", MainCommand::ChannelCut},
            {"CHCopy", MainCommand::ChannelCopy},
            {"CHPaste", MainCommand::ChannelPaste},
            {"CHDelete", MainCommand::ChannelDelete},
            {"TAbout", MainCommand::About},
        };
        // The object name doubles as the row tag, so a failing row names its entry.
        for (const auto& [entry, command] : rows)
            QTest::newRow(entry) << QString(entry) << command;
    }
    void entryRunsItsCommand() {
        QFETCH(QString, entry);
        QFETCH(MainCommand, command);
        RecordAllCommands();
        // With every handler installed, each listed entry must be enabled, because entries wait
        // for a handler.
        QVERIFY(Action(qPrintable(entry))->isEnabled());
        Action(qPrintable(entry))->trigger();
        // Exactly one recorded command shows that the entry runs its own command and no other.
        QCOMPARE(ran_, std::vector<MainCommand>{command});
    }

    void entriesWaitForTheirHandler() {
        // Only the window's own commands are ready at first.
        QVERIFY(!Action("mnuFileNew")->isEnabled());
        QVERIFY(!Action("TNewFile")->isEnabled());
        QVERIFY(!Action("mnuProRead")->isEnabled());
        QVERIFY(!Action("TCommPort")->isEnabled());
        QVERIFY(Action("mnuFileExit")->isEnabled());
        QVERIFY(Action("MnuSetLanguage")->isEnabled());
        QVERIFY(Action("MnuHelpAbout")->isEnabled());
        QVERIFY(Action("TAbout")->isEnabled());
        // The test expects that triggering a disabled entry records nothing.
        Action("mnuFileNew")->trigger();
        QVERIFY(ran_.empty());

        // Installing one handler enables every entry bound to that command, menu and toolbar
        // alike.
        window_->SetCommandHandler(MainCommand::FileNew,
                                   [this] { ran_.push_back(MainCommand::FileNew); });
        QVERIFY(Action("mnuFileNew")->isEnabled());
        QVERIFY(Action("TNewFile")->isEnabled());
        // A null handler removes it, and both entries go back to disabled.
        window_->SetCommandHandler(MainCommand::FileNew, nullptr);
        QVERIFY(!Action("mnuFileNew")->isEnabled());
        QVERIFY(!Action("TNewFile")->isEnabled());
    }

    // Before any option flags are applied, all six signalling entries are hidden. Five of them are
    // also disabled even with handlers installed; DTMF is left out of that check because its
    // handler enables it.
    void signallingEntriesFollowTheOptionFlags() {
        RecordAllCommands();
        for (const char* name : {"MnuViewDTMF", "MnuView2Tone", "MnuView5Tone", "MnuViewScan",
                                 "MnuViewAlert", "MnuCommBook"})
            QVERIFY2(!Action(name)->isVisible(), name);
        for (const char* name :
             {"MnuView2Tone", "MnuView5Tone", "MnuViewScan", "MnuViewAlert", "MnuCommBook"})
            QVERIFY2(!Action(name)->isEnabled(), name);
        // These two entries stay hidden whatever the flags say, and are checked only once, at the
        // start.
        for (const char* name : {"MnuViewRadio", "MnuHelpContent"})
            QVERIFY2(!Action(name)->isVisible(), name);

        // A radio with 5-Tone and DTMF: those two are shown; the DTMF editor can be opened.
        fixture_->app.OptionFlags = {1, 0, 1, 0};
        // The window does not watch OptionFlags, so ApplyOptionFlags must be called after changing
        // them. As traced in the three cases here, position 0 shows 5-Tone, position 1 shows
        // 2-Tone and position 2 shows DTMF.
        window_->ApplyOptionFlags();
        QVERIFY(Action("MnuView5Tone")->isVisible());
        QVERIFY(!Action("MnuView2Tone")->isVisible());
        QVERIFY(Action("MnuViewDTMF")->isVisible());
        // 5-Tone is shown but stays disabled even though RecordAllCommands gave it a handler.
        QVERIFY(!Action("MnuView5Tone")->isEnabled());
        QVERIFY(!Action("MnuViewScan")->isVisible());
        // DTMF is enabled here because it is visible and has a handler.
        Action("MnuViewDTMF")->trigger();
        QCOMPARE(ran_, std::vector<MainCommand>{MainCommand::Dtmf});

        // A radio with 2-Tone: the 2-Tone editor can be opened.
        fixture_->app.OptionFlags = {0, 1, 0, 0};
        window_->ApplyOptionFlags();
        QVERIFY(!Action("MnuView5Tone")->isVisible());
        QVERIFY(Action("MnuView2Tone")->isVisible());
        QVERIFY(!Action("MnuViewDTMF")->isVisible());
        // Clearing first means only the 2-Tone trigger is compared.
        ran_.clear();
        Action("MnuView2Tone")->trigger();
        QCOMPARE(ran_, std::vector<MainCommand>{MainCommand::TwoTone});

        // The options stored at the last run show their entries from the start.
        fixture_->app.OptionFlags = {0, 0, 1, 0};
        // The new window has no handlers because RecordAllCommands is not called again, so DTMF is
        // shown from the stored flags but disabled.
        MakeWindow();
        QVERIFY(Action("MnuViewDTMF")->isVisible());
        QVERIFY(!Action("MnuViewDTMF")->isEnabled()); // until it has its editor
    }

    // An empty shortcut in a row means the entry has none, as for Save As.
    void shortcuts_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("new") << "mnuFileNew"
                             << "Ctrl+N";
        QTest::newRow("open") << "mnuFileOpen"
                              << "Ctrl+O";
        QTest::newRow("save") << "mnuFileSave"
                              << "Ctrl+S";
        QTest::newRow("save as") << "mnuFileSaveAs"
                                 << "";
        QTest::newRow("cut") << "MnuCHCut"
                             << "Ctrl+X";
        QTest::newRow("copy") << "MnuCHCopy"
                              << "Ctrl+C";
        QTest::newRow("paste") << "MnuCHPaste"
                               << "Ctrl+V";
        QTest::newRow("delete") << "MnuCHDelete"
                                << "Del";
    }
    void shortcuts() {
        QFETCH(QString, entry);
        QFETCH(QString, shortcut);
        // QKeySequence::toString defaults to the portable text form, which is why Delete appears
        // as "Del".
        QCOMPARE(Action(qPrintable(entry))->shortcut().toString(), shortcut);
    }

    // With the fixture's texts each menu title reads as "E" plus its text number, so this checks
    // the order of the menus by the texts they carry.
    void menusInDesignOrder() {
        QStringList titles;
        for (QAction* menu : window_->menuBar()->actions())
            titles << menu->text();
        QCOMPARE(titles, (QStringList{"E1000", "E1060", "E1070", "E1010", "E1030", "E1040", "E1020",
                                      "E1050"}));
        QStringList buttons;
        // Separators are recorded as "|" so that the grouping of buttons is compared along with
        // their order.
        for (QAction* button : window_->findChild<QToolBar*>("tbToolBar")->actions())
            buttons << (button->isSeparator() ? "|" : button->objectName());
        QCOMPARE(buttons, (QStringList{"TNewFile", "TOpenFile", "TSaveFile", "|", "TCommRead",
                                       "TCommPort", "TCommWrite", "|", "CHCut", "CHCopy", "CHPaste",
                                       "CHDelete", "|", "TAbout"}));
        // Every button apart from separators needs an icon; the failure message names the button.
        for (QAction* button : window_->findChild<QToolBar*>("tbToolBar")->actions())
            QVERIFY2(button->isSeparator() || !button->icon().isNull(),
                     qPrintable(button->objectName()));
    }

    void treeAndFactoryEntries_data() {
        QTest::addColumn<bool>("factoryMode");
        QTest::newRow("user") << false;
        QTest::newRow("factory") << true;
    }
    // Factory mode adds node N14 and shows two factory-only entries; user mode hides both.
    void treeAndFactoryEntries() {
        QFETCH(bool, factoryMode);
        MakeWindow(factoryMode);
        const auto& tree = *window_->findChild<QTreeWidget*>("tvTreeView");
        // Keys follow TreeKeys' display order, so this also fixes where the factory node appears,
        // after N9.
        QStringList keys{"N0", "N1", "N4", "N9"};
        if (factoryMode)
            keys << "N14";
        QCOMPARE(TreeKeys(tree), keys);
        // The first node carries the model name and starts expanded; "CH" is the same in every
        // language, while the other nodes take the text numbers shown.
        QCOMPARE(TreeNode(tree, "N0")->text(0), QString("KRV660"));
        QVERIFY(TreeNode(tree, "N0")->isExpanded());
        QCOMPARE(TreeNode(tree, "N1")->text(0), QString("CH"));
        QCOMPARE(TreeNode(tree, "N4")->text(0), QString("E5021"));
        QCOMPARE(TreeNode(tree, "N9")->text(0), QString("E5028"));
        if (factoryMode)
            QCOMPARE(TreeNode(tree, "N14")->text(0), QString("E8000"));
        QCOMPARE(Action("mnuTestData")->isVisible(), factoryMode);
        QCOMPARE(Action("MnuHelpAutoTest")->isVisible(), factoryMode);
    }

    // Factory mode is needed so that N14 exists to be clicked.
    void treeClicksRunCommands() {
        MakeWindow(true);
        RecordAllCommands();
        auto& tree = *window_->findChild<QTreeWidget*>("tvTreeView");
        for (const char* key : {"N0", "N1", "N4", "N9", "N14"})
            emit tree.itemClicked(TreeNode(tree, key), 0);
        QCOMPARE(ran_,
                 (std::vector<MainCommand>{MainCommand::FunctionSettings, MainCommand::EmbeddedRead,
                                           MainCommand::TestData}));
    }

    // Enter, Return and Space open the current node as a click does; other keys move as usual.
    void treeKeysRunCommands() {
        MakeWindow(true);
        RecordAllCommands();
        auto& tree = *window_->findChild<QTreeWidget*>("tvTreeView");
        const std::pair<const char*, Qt::Key> presses[] = {
            {"N4", Qt::Key_Return}, {"N9", Qt::Key_Enter}, {"N14", Qt::Key_Space}};
        for (const auto& [key, press] : presses) {
            // The key acts on the current item, so each node is made current before its key is
            // pressed.
            tree.setCurrentItem(TreeNode(tree, key));
            QTest::keyClick(&tree, press);
        }
        QCOMPARE(ran_,
                 (std::vector<MainCommand>{MainCommand::FunctionSettings, MainCommand::EmbeddedRead,
                                           MainCommand::TestData}));
        // Down only moves the current item, so the count stays at the three commands recorded
        // above.
        tree.setCurrentItem(TreeNode(tree, "N4"));
        QTest::keyClick(&tree, Qt::Key_Down);
        QCOMPARE(ran_.size(), std::size_t(3));
    }

    // Both entries start checked. Triggering a checkable entry flips its checked state and hides
    // or shows only its own bar.
    void viewMenuTogglesTheBars() {
        auto* toolBar = window_->findChild<QToolBar*>("tbToolBar");
        QStatusBar* statusBar = window_->statusBar();
        QVERIFY(Action("MnuViewToolBar")->isChecked());
        QVERIFY(Action("MnuViewStatusBar")->isChecked());
        Action("MnuViewToolBar")->trigger();
        QVERIFY(toolBar->isHidden());
        QVERIFY(!Action("MnuViewToolBar")->isChecked());
        // Hiding the toolbar must leave the status bar alone.
        QVERIFY(!statusBar->isHidden());
        Action("MnuViewStatusBar")->trigger();
        QVERIFY(statusBar->isHidden());
        Action("MnuViewToolBar")->trigger();
        QVERIFY(!toolBar->isHidden());
        QVERIFY(Action("MnuViewToolBar")->isChecked());
    }

    // The caption reads model, then model and band, then the file after text 2012, and ends with
    // Qt's "[*]" modified-marker placeholder.
    void captionNamesModelBandAndFile() {
        const QString band = "Rx(400 - 489.995 MHz) Tx(400 - 489.995 MHz)";
        // A new window names its file "new.dat".
        QCOMPARE(window_->windowTitle(), "KRV660[KRV660:" + band + "][E2012:new.dat][*]");
        document_.filePath = "/home/u/radio/shop.dat";
        // The window keeps a reference to the document, which is why document_ is a member that
        // outlives it. The caption changes only once ShowListByData rebuilds it from the document
        // path and app.bandText.
        window_->SetDocument(document_);
        fixture_->app.bandText = "Rx(136 - 174 MHz) Tx(136 - 174 MHz)";
        window_->ShowListByData();
        QCOMPARE(window_->windowTitle(),
                 QString("KRV660[KRV660:Rx(136 - 174 MHz) Tx(136 - 174 MHz)][E2012:"
                         "/home/u/radio/shop.dat][*]"));
    }

    // Placing a grid reparents it into the pane named gridPane and requests one refill; every
    // Form_ReLoad after that requests one more.
    void channelGridIsRefilledWithTheCaption() {
        int refills = 0;
        connect(window_.get(), &krv::frmMain::GridRefillRequested, this, [&refills] { ++refills; });
        // The label is created without a parent; once SetChannelGrid reparents it, the window
        // deletes it along with itself.
        auto* grid = new QLabel("grid");
        window_->SetChannelGrid(grid);
        QCOMPARE(grid->parentWidget()->objectName(), QString("gridPane"));
        QCOMPARE(refills, 1);
        const int afterSetting = refills;
        window_->Form_ReLoad();
        QCOMPARE(refills, afterSetting + 1);
    }

    void statusBarShowsStatusDateAndTime() {
        const QStatusBar& bar = *window_->statusBar();
        // Only the date panel is compared exactly, formatted with the default locale's short
        // format.
        QCOMPARE(bar.findChild<QLabel*>("panelStatus")->text(), fixture_->Text(2720)); // "Ready"
        QCOMPARE(bar.findChild<QLabel*>("panelDate")->text(),
                 QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
        // The time changes while the test runs, so it is only checked to be non-empty.
        QVERIFY(!bar.findChild<QLabel*>("panelTime")->text().isEmpty());
    }

    void layoutLimits() {
        // Twips are converted on this window, so the limits follow its screen's resolution: the
        // minimum width is 3000 twips and the splitter handle 40 twips.
        QCOMPARE(window_->minimumWidth(), krv::TwipsToPixelsX(*window_, 3000));
        auto* splitter = window_->findChild<QSplitter*>("imgSplitter");
        QCOMPARE(splitter->handleWidth(), krv::TwipsToPixelsX(*window_, 40));
        // The window is shown and exposed so the splitter has real geometry when the window
        // shrinks.
        window_->resize(1000, 600);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        // A tree wider than half the window is brought back to half.
        splitter->setSizes({900, 100});
        window_->resize(800, 600);
        QVERIFY(splitter->sizes().at(0) <= 400);
        QVERIFY(splitter->sizes().at(0) >= krv::TwipsToPixelsX(*window_, 30));
    }

    // The shipped language files give every caption, tooltip and tree node a text.
    void shippedLanguagesCoverTheWindow() {
        // The shipped program folder provides the real language files rather than the fixture's
        // marked texts.
        const krv::ProgramPaths shipped = krv::test::ShippedProgramFolder();
        // Each language is selected and then reloaded; Form_ReLoad is what retranslates the open
        // window.
        for (const std::int16_t language : {2, 1}) {
            krv::SelectLanguage(fixture_->app, shipped, language);
            window_->Form_ReLoad();
            for (QAction* title : window_->menuBar()->actions()) {
                QVERIFY2(!title->text().isEmpty(), qPrintable(title->objectName()));
                for (QAction* entry : title->menu()->actions())
                    QVERIFY2(entry->isSeparator() || !entry->text().isEmpty(),
                             qPrintable(entry->objectName()));
            }
            for (QAction* button : window_->findChild<QToolBar*>("tbToolBar")->actions())
                QVERIFY2(button->isSeparator() || button->objectName() == "TCommPort" ||
                             !button->toolTip().isEmpty(),
                         qPrintable(button->objectName()));
            const auto& tree = *window_->findChild<QTreeWidget*>("tvTreeView");
            for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it; ++it)
                QVERIFY(!(*it)->text(0).isEmpty());
            // An empty translated text before a colon in the caption would leave "[:", as in "[" +
            // text + ":" + file.
            QVERIFY(!window_->windowTitle().contains("[:"));
        }
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
