/*
 * Builds the --version text from ProgramPaths alone, checking only that both language files exist
 * as regular files in the program folder.
 */
#include "app/version_report.h"

#include <filesystem>

namespace krv {

std::string VersionReport(std::string_view program, std::string_view version,
                          const ProgramPaths& paths) {
    std::string missing;
    for (const char* file : {"language/english.ini", "language/chinese.ini"}) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(paths.LanguageFilePath(file), error))
            missing += std::string(missing.empty() ? "" : ", ") + file;
    }
    std::string report = std::string(program) + ' ' + std::string(version) + '\n';
    report += "program files: " + paths.ProgramFolder().string();
    if (!missing.empty())
        report += " (missing: " + missing + ")";
    report += "\nsettings: " + paths.SettingsFolder().string() + '\n';
    return report;
}

} // namespace krv
