#pragma once

#include "ui/main/main_menus.h"

#include <vector>

class QToolBar;

namespace krv {

// Fills the toolbar with its buttons, left to right, each named by its key and carrying the key
// of its tooltip as its Tag.
std::vector<CommandAction> BuildMainToolBar(QToolBar& toolBar);

} // namespace krv
