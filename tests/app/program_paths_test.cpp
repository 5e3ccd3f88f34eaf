#include "app/program_paths.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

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
    root.Write("usr/share/krv660/language/english.ini", "[OTHER]\n");
    fs::create_directories(root.Path() / "usr/bin");
    const fs::path share = root.Path() / "usr/share/krv660";
    const fs::path perUser = root.Path() / "home/.config/krv660";

    // An install folder that is not there at all (or not writable) sends settings to the user.
    const ProgramPaths missing(root.Path() / "opt/bin/krv660-cps", root.Path() / "home/.config");
    EXPECT_EQ(missing.ProgramFolder(), root.Path() / "opt/share/krv660");
    EXPECT_EQ(missing.SettingIni(), perUser / "Setting.ini");
    EXPECT_EQ(missing.MySetupIni(), perUser / "language/mysetup.ini");

    const ProgramPaths writable(root.Path() / "usr/bin/krv660-cps", root.Path() / "home/.config");
    EXPECT_EQ(writable.ProgramFolder(), share);
    EXPECT_EQ(writable.SettingIni(), share / "Setting.ini");

    if (root.PermissionsIgnored())
        GTEST_SKIP() << "running with permission to write anywhere";
    fs::permissions(share, fs::perms::owner_read | fs::perms::owner_exec);
    const ProgramPaths readOnly(root.Path() / "usr/bin/krv660-cps", root.Path() / "home/.config");
    fs::permissions(share, fs::perms::owner_all);
    EXPECT_EQ(readOnly.ProgramFolder(), share);
    EXPECT_EQ(readOnly.LanguageFilePath("language/english.ini"), share / "language/english.ini");
    EXPECT_EQ(readOnly.SettingIni(), perUser / "Setting.ini");
    EXPECT_EQ(readOnly.MySetupIni(), perUser / "language/mysetup.ini");
}

} // namespace
} // namespace krv
