#pragma once

#include "app/app_state.h"
#include "app/program_paths.h"
#include "editing/status_texts.h"
#include "files/data_document.h"
#include "platform/settings_store.h"
#include "ui/main/main_commands.h"
#include "ui/main/main_menus.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <vector>

class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace krv {

// The program's main window: the tree of sections, the channel grid, the menus, toolbar and
// status bar, and the dispatch of every command.
class frmMain : public QMainWindow {
    Q_OBJECT

public:
    frmMain(AppState& app, const ProgramPaths& paths, SettingsStore& settings,
            QWidget* parent = nullptr);

    // Runs `handler` for the command's menu entries, toolbar buttons and tree node, and enables
    // them (the signalling and book entries stay disabled whatever is given).
    void SetCommandHandler(MainCommand command, std::function<void()> handler);
    // The per-user settings store the window keeps its geometry in.
    SettingsStore& Settings() { return settings_; }
    // The data whose file the caption names ("new.dat" until one is given).
    void SetDocument(const DataDocument& document);
    // Puts the channel grid into the right-hand pane and asks it to fill itself.
    void SetChannelGrid(QWidget* grid);

    // Rebuilds the caption and asks the channel grid to refill itself from the records.
    void ShowListByData();
    // Rebuilds the tree.
    void LoadShowTree();
    // After a language change: translation, tree and grid.
    void Form_ReLoad();
    // Redoes the layout limits: the window's least width and the splitter's range.
    void SizeControls();
    // At start-up and after a radio's identification: shows the 5-Tone, 2-Tone and DTMF entries
    // for the options the OptionFlags hold.
    void ApplyOptionFlags();

    // The caption with the modified mark's place ("[*]"), shown when the data differs from what
    // was last saved, opened, made new or read.
    QString Caption() const;

    // How the window finds out whether the data is modified; the mark follows it after every
    // command, every refill and whenever the window becomes active again after a dialog.
    void SetModifiedCheck(std::function<bool()> modified);
    void UpdateModifiedMark();
    // The status bar's text panel says what just happened, in the interface language (worded
    // again after a language change).
    void ShowStatus(const StatusText& status);
    QString StatusBarText() const;

signals:
    // The channel grid is to be drawn again from the records.
    void GridRefillRequested();
    // The window closes for good: the other windows are closed and the geometry is saved. Sent
    // once, however often the window is closed.
    void ShuttingDown();
    // Around every command the window runs, with the caption of the entry that asked for it.
    void CommandStarting(krv::MainCommand command);
    void CommandFinished(krv::MainCommand command, const QString& caption);
    // The window was translated into another language.
    void LanguageChanged();

protected:
    // Enter and Space on a tree node open it as a click does.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildControls();
    void WireCommands(const std::vector<CommandAction>& actions);
    void RunCommand(MainCommand command);
    void UpdateCommandStates();
    void OnTreeClicked(QTreeWidgetItem* item);
    void ToggleBar(QWidget& bar, MainCommand command);
    void OpenLanguageDialog();
    void OpenAboutWindow();
    void LimitSplitter();
    void CloseOtherWindows();

    AppState& app_;
    const ProgramPaths& paths_;
    SettingsStore& settings_;
    const DataDocument* document_ = nullptr;
    bool shutDown_ = false;
    bool shownOnce_ = false;
    std::function<bool()> modified_;
    StatusText status_ = ReadyStatus();

    std::vector<CommandAction> commandActions_;
    std::map<MainCommand, std::function<void()>> handlers_;

    QToolBar* toolBar_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QWidget* gridPane_ = nullptr;
    QVBoxLayout* gridLayout_ = nullptr;
};

} // namespace krv
