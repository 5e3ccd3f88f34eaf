#pragma once

class QStatusBar;

namespace krv {

// Puts the three panels into the status bar: the status text ("panelStatus", filled by the main
// window), the date and the time, the last two kept current by a timer owned by the bar.
void FillMainStatusBar(QStatusBar& statusBar);

} // namespace krv
