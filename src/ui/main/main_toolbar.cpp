/*
 * Adds the toolbar buttons in table order. Each action is named by its key, takes the icon looked
 * up by that key, has no text, and stays disabled until its command gets a handler. The returned
 * list keeps that order and never marks a button as never-enabled. After building, the actions are
 * found again by name to attach their tooltip keys.
 */
#include "ui/main/main_toolbar.h"

#include "ui/common/apply_language.h"
#include "ui/main/toolbar_icons.h"

#include <QAction>
#include <QToolBar>

namespace krv {

namespace {

struct ButtonDesign {
    const char* key; // nullptr: a separator
    MainCommand command;
};

using C = MainCommand;

// Its command is never read, because the builder skips every design without a key.
const ButtonDesign kSeparator{nullptr, C::FileNew};

const ButtonDesign kButtons[] = {
    {"TNewFile", C::FileNew},
    {"TOpenFile", C::FileOpen},
    {"TSaveFile", C::FileSave},
    kSeparator,
    {"TCommRead", C::RadioRead},
    {"TCommPort", C::PortSettings},
    {"TCommWrite", C::RadioWrite},
    kSeparator,
    {"CHCut", C::ChannelCut},
    {"CHCopy", C::ChannelCopy},
    {"CHPaste", C::ChannelPaste},
    {"CHDelete", C::ChannelDelete},
    kSeparator,
    {"TAbout", C::About},
};

QAction* AddButton(QToolBar& toolBar, const char* key) {
    QAction* button = toolBar.addAction(ToolBarIcon(key), QString());
    button->setObjectName(key);
    button->setEnabled(false); // until its command has a handler
    return button;
}

} // namespace

std::vector<CommandAction> BuildMainToolBar(QToolBar& toolBar) {
    std::vector<CommandAction> commands;
    for (const ButtonDesign& design : kButtons) {
        if (!design.key) {
            toolBar.addSeparator();
            continue;
        }
        commands.push_back({AddButton(toolBar, design.key), design.command, false});
    }
    // Tooltip keys; the port button has none.
    TextKey(toolBar.findChild<QAction*>("TNewFile"), 1001);
    TextKey(toolBar.findChild<QAction*>("TOpenFile"), 1002);
    TextKey(toolBar.findChild<QAction*>("TSaveFile"), 1003);
    TextKey(toolBar.findChild<QAction*>("TCommRead"), 1041);
    TextKey(toolBar.findChild<QAction*>("TCommWrite"), 1042);
    TextKey(toolBar.findChild<QAction*>("CHCut"), 1071);
    TextKey(toolBar.findChild<QAction*>("CHCopy"), 1072);
    TextKey(toolBar.findChild<QAction*>("CHPaste"), 1073);
    TextKey(toolBar.findChild<QAction*>("CHDelete"), 1074);
    TextKey(toolBar.findChild<QAction*>("TAbout"), 1052);
    return commands;
}

} // namespace krv
