#pragma once

#include "app/program_paths.h"
#include "program_parts.h"

#include <QString>

namespace krv {

// Renders every window of the program in English and in Chinese into PNG files in `folder`
// ("main_en.png", "about_zh.png", ...). Returns the process exit code.
int SaveScreenshots(ProgramData& data, const ProgramPaths& paths, const QString& folder);

} // namespace krv
