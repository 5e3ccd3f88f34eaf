#pragma once

class QWidget;

namespace krv {

// Stops a text box's standard edit menu (with its paste entry) while a dialog is open: right
// button presses and context menu requests on the box are swallowed, everything else passes.
// Suppressing a box twice has no further effect; restoring an unguarded box does nothing.
void SuppressTextMenu(QWidget& box);
void RestoreTextMenu(QWidget& box);

} // namespace krv
