/*
 * Builds the main window around a splitter that holds the section tree and a pane for the channel
 * grid, with menus, toolbar and status bar around them. Each menu and toolbar action is recorded
 * in commandActions_. An action is enabled only while handlers_ holds a handler for its command.
 * RunCommand runs that handler between the CommandStarting and CommandFinished signals and then
 * refreshes the modified mark. Callers hand in the document, the grid widget, the modified check
 * and further handlers after construction. The grid is never filled here, only asked to refill
 * through GridRefillRequested. A language change translates again and rebuilds the tree on the
 * same node; closing closes the other windows, saves the geometry and announces the shutdown once.
 */
#include "ui/main/frm_main.h"

#include "ui/common/apply_language.h"
#include "ui/common/qt_texts.h"
#include "ui/common/twips.h"
#include "ui/main/application_title.h"
#include "ui/main/frm_about.h"
#include "ui/main/frm_language.h"
#include "ui/main/main_status_bar.h"
#include "ui/main/main_toolbar.h"
#include "ui/main/main_tree.h"
#include "ui/main/window_geometry.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <utility>

namespace krv {

namespace {

// Layout measures, in twips.
constexpr int kLeastWindowWidth = 3000;
constexpr int kLeastTreeWidth = 30;
constexpr int kSplitterGap = 40; // between the tree and the grid
constexpr int kStartTreeWidth = 2800;

} // namespace

// The controls are built first because SetCommandHandler recomputes the enabled state of the
// recorded actions. The geometry is restored before SizeControls and the splitter sizes, so both
// work from the restored width.
frmMain::frmMain(AppState& app, const ProgramPaths& paths, SettingsStore& settings, QWidget* parent)
    : QMainWindow(parent)
    , app_(app)
    , paths_(paths)
    , settings_(settings) {
    setObjectName("frmMain");
    BuildControls();

    // Only these five commands get handlers here; every other action stays disabled until a caller
    // registers one.
    SetCommandHandler(MainCommand::FileExit, [this] { close(); });
    SetCommandHandler(MainCommand::Language, [this] { OpenLanguageDialog(); });
    SetCommandHandler(MainCommand::About, [this] { OpenAboutWindow(); });
    SetCommandHandler(MainCommand::ToggleToolBar,
                      [this] { ToggleBar(*toolBar_, MainCommand::ToggleToolBar); });
    SetCommandHandler(MainCommand::ToggleStatusBar,
                      [this] { ToggleBar(*statusBar(), MainCommand::ToggleStatusBar); });

    FollowLanguageInQtTexts(app_.LanguageIndex);
    ApplyLanguage(*this, app_.texts);
    RestoreMainGeometry(*this, settings_);
    SizeControls();
    splitter_->setSizes({TwipsToPixelsX(*this, kStartTreeWidth), width()});
    ApplyOptionFlags(); // as the options were stored at the last run
    LoadShowTree();
    ShowListByData();
}

void frmMain::BuildControls() {
    setContextMenuPolicy(Qt::NoContextMenu); // the bars are shown and hidden by the View menu
    WireCommands(BuildMainMenus(*menuBar(), app_.FactoryMode));

    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName("tbToolBar");
    toolBar_->setMovable(false);
    toolBar_->setIconSize(QSize(24, 24));
    addToolBar(Qt::TopToolBarArea, toolBar_);
    WireCommands(BuildMainToolBar(*toolBar_));
    // Both View toggles start checked because both bars start visible; ToggleBar later reads this
    // check state.
    for (const CommandAction& entry : commandActions_)
        if (entry.command == MainCommand::ToggleToolBar ||
            entry.command == MainCommand::ToggleStatusBar) {
            entry.action->setCheckable(true);
            entry.action->setChecked(true);
        }

    statusBar()->setObjectName("sbStatusBar");
    FillMainStatusBar(*statusBar());
    ShowStatus(status_);

    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setObjectName("imgSplitter");
    splitter_->setChildrenCollapsible(false);
    splitter_->setOpaqueResize(false); // a drag bar moves; the release applies it
    tree_ = new QTreeWidget(splitter_);
    tree_->setObjectName("tvTreeView");
    tree_->setHeaderHidden(true);
    tree_->installEventFilter(this); // Enter and Space open a node as a click does
    connect(tree_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { OnTreeClicked(item); });
    gridPane_ = new QWidget(splitter_);
    gridPane_->setObjectName("gridPane");
    gridLayout_ = new QVBoxLayout(gridPane_);
    gridLayout_->setContentsMargins(0, 0, 0, 0);
    // Only the grid pane stretches, so resizing the window leaves the tree's width alone.
    splitter_->setStretchFactor(1, 1);
    connect(splitter_, &QSplitter::splitterMoved, this, [this] { LimitSplitter(); });
    setCentralWidget(splitter_);
}

// commandActions_ grows across the menu and toolbar calls, so one command can have several
// actions; each of them runs the same command.
void frmMain::WireCommands(const std::vector<CommandAction>& actions) {
    for (const CommandAction& entry : actions) {
        commandActions_.push_back(entry);
        connect(entry.action, &QAction::triggered, this,
                [this, command = entry.command] { RunCommand(command); });
    }
}

// An empty handler unregisters the command. Every call re-evaluates the enabled state of all
// actions.
void frmMain::SetCommandHandler(MainCommand command, std::function<void()> handler) {
    if (handler)
        handlers_[command] = std::move(handler);
    else
        handlers_.erase(command);
    UpdateCommandStates();
}

void frmMain::UpdateCommandStates() {
    for (const CommandAction& entry : commandActions_)
        entry.action->setEnabled(!entry.neverEnabled && handlers_.contains(entry.command));
}

void frmMain::RunCommand(MainCommand command) {
    const auto handler = handlers_.find(command);
    // A command without a handler does nothing and sends no signals; tree nodes are no exception.
    if (handler == handlers_.end())
        return;
    emit CommandStarting(command);
    handler->second();
    QString caption;
    // The caption comes from the first action recorded for the command; menus are wired before the
    // toolbar, so a menu entry's text is used when both exist.
    for (const CommandAction& entry : commandActions_)
        if (entry.command == command && caption.isEmpty())
            caption = entry.action->text();
    emit CommandFinished(command, caption);
    // The handler may have changed the data, so the mark is brought up to date afterwards.
    UpdateModifiedMark();
}

void frmMain::SetDocument(const DataDocument& document) {
    // The document is held by address, not copied, so it must stay alive while the window can
    // still rebuild its caption.
    document_ = &document;
    setWindowTitle(Caption());
}

void frmMain::SetChannelGrid(QWidget* grid) {
    gridLayout_->addWidget(grid);
    ShowListByData();
}

QString frmMain::Caption() const {
    // For model "M", band "B" and file "/x/a.dat", the result is the title followed by "[M:B][",
    // the text for key 2012, ":/x/a.dat][*]". Qt shows "[*]" as the modified marker only while the
    // window is marked modified.
    const std::string fileName = document_ ? document_->filePath.string() : std::string("new.dat");
    return QString::fromStdString(std::string(kApplicationTitle) + "[" + app_.modelText + ":" +
                                  app_.bandText + "][" + app_.texts.GetLanguageText(2012) + ":" +
                                  fileName + "][*]");
}

void frmMain::SetModifiedCheck(std::function<bool()> modified) {
    modified_ = std::move(modified);
    UpdateModifiedMark();
}

void frmMain::UpdateModifiedMark() {
    // Without a check, the data counts as unmodified.
    setWindowModified(modified_ && modified_());
}

void frmMain::ShowStatus(const StatusText& status) {
    // The status is kept so that Form_ReLoad can word it again in the new language, even when no
    // panel was found.
    status_ = status;
    if (auto* panel = statusBar()->findChild<QLabel*>("panelStatus"))
        panel->setText(QString::fromStdString(StatusWording(status_, app_.texts)));
}

QString frmMain::StatusBarText() const {
    const auto* panel = statusBar()->findChild<QLabel*>("panelStatus");
    return panel ? panel->text() : QString();
}

void frmMain::ShowListByData() {
    setWindowTitle(Caption());
    emit GridRefillRequested();
    UpdateModifiedMark();
}

void frmMain::LoadShowTree() {
    FillMainTree(*tree_, app_.modelText, app_.texts, app_.FactoryMode);
}

void frmMain::Form_ReLoad() {
    const QTreeWidgetItem* current = tree_->currentItem();
    // The current node is remembered by its key rather than by its item, because the tree is
    // rebuilt below.
    const QString currentNode = current ? NodeKey(*current) : QString();
    FollowLanguageInQtTexts(app_.LanguageIndex);
    ApplyLanguage(*this, app_.texts);
    LoadShowTree();
    // The rebuilt tree keeps the node the user was on.
    for (QTreeWidgetItemIterator it(tree_); *it; ++it)
        if (!currentNode.isEmpty() && NodeKey(**it) == currentNode)
            tree_->setCurrentItem(*it);
    ShowListByData();
    ShowStatus(status_);
    emit LanguageChanged();
}

void frmMain::ApplyOptionFlags() {
    const std::pair<const char*, OptionFlag> entries[] = {
        {"MnuView5Tone", kFiveToneFlag},
        {"MnuView2Tone", kTwoToneFlag},
        {"MnuViewDTMF", kDtmfFlag},
    };
    // Each entry is found by its object name and skipped if absent; it shows only while its option
    // flag is nonzero.
    for (const auto& [name, flag] : entries)
        if (auto* entry = menuBar()->findChild<QAction*>(name))
            entry->setVisible(app_.OptionFlags[flag] != 0);
}

void frmMain::OnTreeClicked(QTreeWidgetItem* item) {
    if (!item)
        return;
    const QString key = NodeKey(*item);
    // Only these four keys do anything, and any other node is ignored. The three commands go
    // through RunCommand, so an unregistered one is ignored too.
    if (key == "N1")
        gridPane_->show();
    else if (key == "N4")
        RunCommand(MainCommand::FunctionSettings);
    else if (key == "N9")
        RunCommand(MainCommand::EmbeddedRead);
    else if (key == "N14")
        RunCommand(MainCommand::TestData);
}

void frmMain::ToggleBar(QWidget& bar, MainCommand command) {
    for (const CommandAction& entry : commandActions_)
        if (entry.command == command)
            bar.setVisible(entry.action->isChecked());
    // A bar appearing or vanishing changes the room left, so the limits are redone.
    SizeControls();
}

void frmMain::OpenLanguageDialog() {
    // The focus goes back where it was, as it does after any other dialog.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    FrmLanguage dialog(app_, paths_, this);
    if (dialog.exec() == QDialog::Accepted)
        Form_ReLoad();
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
}

void frmMain::OpenAboutWindow() {
    frmAbout about(app_, this);
    about.exec();
}

void frmMain::SizeControls() {
    setMinimumWidth(TwipsToPixelsX(*this, kLeastWindowWidth));
    tree_->setMinimumWidth(TwipsToPixelsX(*this, kLeastTreeWidth));
    splitter_->setHandleWidth(TwipsToPixelsX(*this, kSplitterGap));
    LimitSplitter();
}

// The tree may take at most half the window's width.
void frmMain::LimitSplitter() {
    QList<int> sizes = splitter_->sizes();
    // For example, with an 800-pixel window and a 2-pixel least tree width, most is 400, and sizes
    // {500, 300} become {400, 400}. The space taken from the tree goes to the grid.
    const int most = std::max(tree_->minimumWidth(), width() / 2);
    // Anything other than two panes, or a tree already within the limit, is left alone.
    if (sizes.size() != 2 || sizes[0] <= most)
        return;
    sizes[1] += sizes[0] - most;
    sizes[0] = most;
    splitter_->setSizes(sizes);
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Shrinking the window can push the tree past half its width.
    LimitSplitter();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tree_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            OnTreeClicked(tree_->currentItem());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Once the window manager has put its frame around the window, the frame is brought onto the
// screen's available area.
void frmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // std::exchange returns the old value, so only the first show schedules the fit; later shows,
    // such as after a restore, do not.
    if (std::exchange(shownOnce_, true))
        return;
    QTimer::singleShot(0, this, [this] { FitFrameOnScreen(*this); });
}

// Back from a dialog: whatever it changed shows in the modified mark.
void frmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Only gaining activation triggers the check, not losing it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        UpdateModifiedMark();
}

void frmMain::CloseOtherWindows() {
    // Hidden top-level windows are left as they are.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible())
            window->close();
}

// The question about unsaved data comes first, from the file commands (they watch this event).
void frmMain::closeEvent(QCloseEvent* event) {
    CloseOtherWindows();
    SaveMainGeometry(*this, settings_);
    // The geometry is saved on every close, but the flag lets ShuttingDown go out only the first
    // time.
    if (!std::exchange(shutDown_, true))
        emit ShuttingDown();
    event->accept();
}

} // namespace krv
