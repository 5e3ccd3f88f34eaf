#include "app/program_paths.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>

namespace krv {

namespace fs = std::filesystem;

namespace {

// The probe file's fixed name: a probe left behind by a kill, or by an earlier version of the
// program (which put a number after the name), goes with the next start.
constexpr std::string_view kProbeName = ".krv660-write-test";

void RemoveLeftoverProbes(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().filename().string().starts_with(kProbeName)) {
            std::error_code ignored;
            fs::remove(entry->path(), ignored);
        }
    }
}

// Whether a file can be created in the folder: the only answer that holds for permission bits,
// access lists, read-only mounts and a superuser alike.
bool CanCreateFilesIn(const fs::path& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return false;
    RemoveLeftoverProbes(folder);
    const fs::path probe = folder / kProbeName;
    const bool created = std::ofstream(probe).good();
    fs::remove(probe, error);
    return created;
}

// The executable's own folder when it holds the language files (a build tree, an unpacked copy);
// nothing for an installed program.
std::optional<fs::path> OwnProgramFolder(const fs::path& exeFolder) {
    std::error_code error;
    if (fs::exists(exeFolder / "language" / "english.ini", error))
        return exeFolder;
    return std::nullopt;
}

bool CanKeepSettingsIn(const fs::path& folder) {
    const fs::path languageFolder = folder / "language";
    return CanCreateFilesIn(folder) &&
           (!fs::exists(languageFolder) || CanCreateFilesIn(languageFolder));
}

} // namespace

ProgramPaths::ProgramPaths(const fs::path& executable, const fs::path& userConfigRoot) {
    const fs::path exeFolder = fs::absolute(executable).parent_path();
    const auto ownFolder = OwnProgramFolder(exeFolder);
    programFolder_ = ownFolder.value_or((exeFolder / ".." / "share" / "krv660").lexically_normal());
    // An installed program's shared files belong to the package, whoever runs it (root may
    // write there): its settings are always the user's.
    const bool ownFolderWritable = ownFolder && CanKeepSettingsIn(programFolder_);
    const bool inProgramFolder = ownFolderWritable || userConfigRoot.empty();
    settingsFolder_ = inProgramFolder ? programFolder_ : userConfigRoot / "krv660";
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
