#pragma once

#include "app/app_state.h"
#include "app/program_paths.h"

#include <QString>

namespace krv {

// Renders every window of the program in English and in Chinese into PNG files in `folder`
// ("main_en.png", "about_zh.png", ...). Returns the process exit code.
int SaveScreenshots(AppState& app, const ProgramPaths& paths, const QString& folder);

} // namespace krv
