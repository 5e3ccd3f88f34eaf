#pragma once

#include "platform/settings_store.h"

#include <QMargins>
#include <QRect>

class QWidget;

namespace krv {

// The main window's place and size in the settings store, section "Settings", in twips: the
// place of its frame and the size of its inside. Without a stored value the frame fills the
// screen's available area from its top left corner; a stored place and size that would put part
// of the frame (title bar, status bar) off that area are brought back onto it.
void RestoreMainGeometry(QWidget& window, const SettingsStore& store);
// Stores the window's place and size; a minimised window keeps what was stored before.
void SaveMainGeometry(const QWidget& window, SettingsStore& store);

// Brings the shown window's frame onto the screen's available area, once the window manager's
// frame is known.
void FitFrameOnScreen(QWidget& window);

// The frame the window manager puts around the window's inside: the real one once the window
// has it, before that the title bar and border the style draws for a window.
QMargins FrameMargins(const QWidget& window);
// A frame rectangle no larger than `available` and moved onto it.
QRect FitFrame(QRect frame, const QRect& available);

} // namespace krv
