#pragma once

#include "app/app_state.h"
#include "app/program_paths.h"
#include "platform/settings_store.h"
#include "ui/common/question_box.h"
#include "ui/main/main_commands.h"
#include "ui/main/main_menus.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace krv {

// What the main window asks of the data file code.
struct MainDataHooks {
    std::function<bool()> DataModified;           // the records differ from the saved copy
    std::function<bool()> SaveData;               // File Save; false when nothing was saved
    std::function<std::string()> CurrentFileName; // with its folder
};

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
    void SetDataHooks(MainDataHooks hooks);
    // Runs when the window closes, after the other windows are closed and the geometry is saved.
    void SetShutdownHook(std::function<void()> shutdown);
    void SetQuestionBox(QuestionBox questionBox);
    // Puts the channel grid into the right-hand pane; `refill` redraws it from the records.
    void SetChannelGrid(QWidget* grid, std::function<void()> refill);

    // Rebuilds the caption and refills the channel grid.
    void ShowListByData();
    // Rebuilds the tree.
    void LoadShowTree();
    // After a language change: translation, tree and grid.
    void Form_ReLoad();
    // Redoes the layout limits: the window's least width and the splitter's range.
    void SizeControls();
    // After a radio's identification: shows the 5-Tone, 2-Tone and DTMF entries for the options
    // the OptionFlags hold.
    void ApplyOptionFlags();

    QString Caption() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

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
    bool ConfirmClose();
    void CloseOtherWindows();

    AppState& app_;
    const ProgramPaths& paths_;
    SettingsStore& settings_;
    MainDataHooks dataHooks_;
    std::function<void()> shutdown_;
    QuestionBox questionBox_ = AskUser;
    std::function<void()> refillGrid_;

    std::vector<CommandAction> commandActions_;
    std::map<MainCommand, std::function<void()>> handlers_;

    QToolBar* toolBar_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QWidget* gridPane_ = nullptr;
    QVBoxLayout* gridLayout_ = nullptr;
};

} // namespace krv
