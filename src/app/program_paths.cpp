#include "app/program_paths.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <system_error>

namespace krv {

namespace fs = std::filesystem;

namespace {

// Whether a file can be created in the folder: the only answer that holds for permission bits,
// access lists, read-only mounts and a superuser alike.
bool CanCreateFilesIn(const fs::path& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return false;
    std::random_device random;
    const fs::path probe = folder / (".krv660-write-test-" + std::to_string(random()));
    const bool created = std::ofstream(probe).good();
    fs::remove(probe, error);
    return created;
}

fs::path FindProgramFolder(const fs::path& executable) {
    const fs::path exeFolder = fs::absolute(executable).parent_path();
    std::error_code error;
    if (fs::exists(exeFolder / "language" / "english.ini", error))
        return exeFolder;
    return (exeFolder / ".." / "share" / "krv660").lexically_normal();
}

} // namespace

ProgramPaths::ProgramPaths(const fs::path& executable, const fs::path& userConfigRoot)
    : programFolder_(FindProgramFolder(executable)) {
    const fs::path languageFolder = programFolder_ / "language";
    const bool writable = CanCreateFilesIn(programFolder_) &&
                          (!fs::exists(languageFolder) || CanCreateFilesIn(languageFolder));
    settingsFolder_ =
        writable || userConfigRoot.empty() ? programFolder_ : userConfigRoot / "krv660";
}

fs::path ProgramPaths::RunningExecutable(const char* argv0) {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error)
        return self;
    return fs::absolute(argv0 ? argv0 : "", error);
}

fs::path ProgramPaths::UserConfigRoot() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome && fs::path(configHome).is_absolute())
        return configHome;
    const char* home = std::getenv("HOME");
    if (home && *home)
        return fs::path(home) / ".config";
    return {};
}

fs::path ProgramPaths::LanguageFilePath(std::string_view LanguageFile) const {
    return programFolder_ / fs::path(LanguageFile).relative_path();
}

fs::path ProgramPaths::SplashPicture(std::int16_t LanguageIndex) const {
    return programFolder_ / (LanguageIndex == 2 ? "StartC.jpg" : "StartE.jpg");
}

fs::path ProgramPaths::InitFolder() const {
    return programFolder_ / "Init";
}

fs::path ProgramPaths::TestDataIni() const {
    return programFolder_ / "TestData.ini";
}

fs::path ProgramPaths::MySetupIni() const {
    return settingsFolder_ / "language" / "mysetup.ini";
}

fs::path ProgramPaths::SettingIni() const {
    return settingsFolder_ / "Setting.ini";
}

} // namespace krv
