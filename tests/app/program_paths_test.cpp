#include "app/program_paths.h"
#include "ordinary_user.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace krv {
namespace {

namespace fs = std::filesystem;

TEST(ProgramPaths, ExecutableFolderHoldingTheLanguageFilesIsTheProgramFolder) {
    test::TempFolder root;
    root.Write("bin/language/english.ini", "[OTHER]\n");
    const ProgramPaths paths(root.Path() / "bin" / "krv660-cps", root.Path() / "config");

    EXPECT_EQ(paths.ProgramFolder(), root.Path() / "bin");
    EXPECT_EQ(paths.SettingsFolder(), root.Path() / "bin");
    EXPECT_EQ(paths.LanguageFilePath("language/chinese.ini"),
              root.Path() / "bin/language/chinese.ini");
    EXPECT_EQ(paths.SplashPicture(1), root.Path() / "bin/StartE.jpg");
    EXPECT_EQ(paths.SplashPicture(2), root.Path() / "bin/StartC.jpg");
    EXPECT_EQ(paths.InitFolder(), root.Path() / "bin/Init");
    EXPECT_EQ(paths.TestDataIni(), root.Path() / "bin/TestData.ini");
    EXPECT_EQ(paths.MySetupIni(), root.Path() / "bin/language/mysetup.ini");
    EXPECT_EQ(paths.SettingIni(), root.Path() / "bin/Setting.ini");
}

TEST(ProgramPaths, InstalledProgramReadsShareAndWritesPerUser) {
    test::TempFolder root;
    const fs::path perUser = root.Path() / "home/.config/krv660";
    // An install folder that is not there at all sends settings to the user.
    const ProgramPaths missing(root.Path() / "opt/bin/krv660-cps", root.Path() / "home/.config");
    EXPECT_EQ(missing.ProgramFolder(), root.Path() / "opt/share/krv660");
    EXPECT_EQ(missing.SettingIni(), perUser / "Setting.ini");
    EXPECT_EQ(missing.MySetupIni(), perUser / "language/mysetup.ini");

    // A share folder the running user may write to (root may write to /usr/share) still belongs
    // to the package: the settings are the user's.
    root.Write("usr/share/krv660/language/english.ini", "[OTHER]\n");
    fs::create_directories(root.Path() / "usr/bin");
    const fs::path share = root.Path() / "usr/share/krv660";
    fs::permissions(share, fs::perms::all);
    const ProgramPaths installed(root.Path() / "usr/bin/krv660-cps", root.Path() / "home/.config");
    EXPECT_EQ(installed.ProgramFolder(), share);
    EXPECT_EQ(installed.LanguageFilePath("language/english.ini"), share / "language/english.ini");
    EXPECT_EQ(installed.SettingIni(), perUser / "Setting.ini");
    EXPECT_EQ(installed.MySetupIni(), perUser / "language/mysetup.ini");

    // Without a home folder there is nowhere else to keep them.
    const ProgramPaths homeless(root.Path() / "usr/bin/krv660-cps", {});
    EXPECT_EQ(homeless.SettingIni(), share / "Setting.ini");
}

// An unpacked copy keeps its settings beside it when it can, else with the user; the program runs
// as an ordinary user there, for whom permission bits count.
TEST(ProgramPaths, UnpackedCopyInAReadOnlyFolderWritesPerUser) {
    test::TempFolder root;
    root.Write("copy/language/english.ini", "[OTHER]\n");
    const fs::path copy = root.Path() / "copy";
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec |
                               fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(copy / "language", readOnly);
    fs::permissions(copy, readOnly);
    test::AsOrdinaryUser([&] {
        const ProgramPaths paths(copy / "krv660-cps", root.Path() / "home/.config");
        EXPECT_EQ(paths.ProgramFolder(), copy);
        EXPECT_EQ(paths.SettingIni(), root.Path() / "home/.config/krv660/Setting.ini");
    });
    fs::permissions(copy, fs::perms::owner_all, fs::perm_options::add);
    fs::permissions(copy / "language", fs::perms::owner_all, fs::perm_options::add);
}

// The probe that finds out whether the program folder is writable leaves no file behind, and
// removes the probes a killed start (or an earlier version) left there.
TEST(ProgramPaths, WritabilityProbesLeaveNothingBehind) {
    test::TempFolder root;
    root.Write("bin/language/english.ini", "[OTHER]\n");
    for (const char* leftover : {"bin/.krv660-write-test", "bin/.krv660-write-test-3141592",
                                 "bin/language/.krv660-write-test-2718"})
        root.Write(leftover, "");
    root.Write("bin/.krv660-other", "keep");

    const ProgramPaths paths(root.Path() / "bin" / "krv660-cps", root.Path() / "config");
    EXPECT_EQ(paths.SettingsFolder(), root.Path() / "bin");
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(root.Path()))
        names.push_back(entry.path().lexically_relative(root.Path()).string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"bin", "bin/.krv660-other", "bin/language",
                                               "bin/language/english.ini"}));
}

} // namespace
} // namespace krv
