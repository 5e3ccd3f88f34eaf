#pragma once

#include "app/program_paths.h"
#include "platform/settings_store.h"
#include "program_parts.h"
#include "ui/main/frm_main.h"

#include <QString>

#include <memory>

namespace krv::test {

// The main window with every part the program installs, on new data in the first language, as
// the program starts it; the window keeps its settings in `settingsFile`.
struct ProgramWindow {
    void Make(const ProgramPaths& paths, const QString& settingsFile, bool factoryMode = false);
    // The window goes before the data it shows.
    void Close();

    std::unique_ptr<ProgramData> data;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<frmMain> window;
};

} // namespace krv::test
