#pragma once

#include <QIcon>
#include <QString>

namespace krv {

// The picture of a toolbar button, by the button's key ("TNewFile", "CHCut", ...): the desktop
// theme's icon where the theme has one, else a picture drawn here.
QIcon ToolBarIcon(const QString& buttonKey);

// The program's own picture: a hand-held radio, for the window frames and the About window.
QIcon ProgramIcon();

} // namespace krv
