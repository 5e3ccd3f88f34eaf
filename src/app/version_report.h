#pragma once

#include "app/program_paths.h"

#include <string>
#include <string_view>

namespace krv {

// What "--version" prints: the program and its version, then the folder it takes its files from
// and the one it keeps its settings in, so a user can tell which copy runs and where. A program
// folder without its language files is named as such, since the program cannot work from it.
std::string VersionReport(std::string_view program, std::string_view version,
                          const ProgramPaths& paths);

} // namespace krv
