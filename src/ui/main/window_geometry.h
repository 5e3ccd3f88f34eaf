#pragma once

#include "platform/settings_store.h"

class QWidget;

namespace krv {

// The main window's place and size in the settings store, section "Settings", in twips. Without
// a stored value the window fills the screen from its top left corner.
void RestoreMainGeometry(QWidget& window, const SettingsStore& store);
// Stores the window's place and size; a minimised window keeps what was stored before.
void SaveMainGeometry(const QWidget& window, SettingsStore& store);

} // namespace krv
