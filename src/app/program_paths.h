#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace krv {

// Where the program finds its files. Read-only resources (language files, splash pictures, initial
// data, the factory marker) are in the program folder: the executable's own folder when it holds
// language/english.ini (a build tree or an unpacked copy), else <exe>/../share/krv660 (installed).
// The settings the program writes ("mysetup.ini", "Setting.ini") live in the executable's own
// program folder when it is writable; an installed program, or a copy in a folder the user may
// not write to, keeps them in the per-user folder <config root>/krv660, created when first
// written.
class ProgramPaths {
public:
    // `userConfigRoot` is normally UserConfigRoot(); empty keeps the settings in the program
    // folder.
    ProgramPaths(const std::filesystem::path& executable,
                 const std::filesystem::path& userConfigRoot);

    // The running executable: /proc/self/exe where it exists, else argv[0] made absolute.
    static std::filesystem::path RunningExecutable(const char* argv0);
    // $XDG_CONFIG_HOME when set to an absolute path, else $HOME/.config, else empty.
    static std::filesystem::path UserConfigRoot();

    const std::filesystem::path& ProgramFolder() const { return programFolder_; }
    const std::filesystem::path& SettingsFolder() const { return settingsFolder_; }

    // A language file named as in AppState::LanguageFile ("language/english.ini").
    std::filesystem::path LanguageFilePath(std::string_view LanguageFile) const;
    std::filesystem::path SplashPicture(std::int16_t LanguageIndex) const;
    std::filesystem::path InitFolder() const;
    std::filesystem::path TestDataIni() const;

    std::filesystem::path MySetupIni() const;
    std::filesystem::path SettingIni() const;

private:
    std::filesystem::path programFolder_;
    std::filesystem::path settingsFolder_;
};

} // namespace krv
