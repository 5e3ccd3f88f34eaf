#pragma once

#include "ui/main/main_commands.h"

#include <optional>
#include <vector>

class QAction;
class QMenuBar;

namespace krv {

// A menu entry or toolbar button and the command it runs.
struct CommandAction {
    QAction* action;
    MainCommand command;
    bool neverEnabled; // shown at most, never enabled (the signalling and book editors)
};

// Builds the main window's menus with the key of every caption as its text (the translation
// moves it into the entry's Tag) and each entry's name, shortcut and visibility. The factory
// entries are shown only in factory mode.
std::vector<CommandAction> BuildMainMenus(QMenuBar& menuBar, bool factoryMode);

} // namespace krv
