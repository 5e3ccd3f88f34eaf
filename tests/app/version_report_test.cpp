/*
 * Checks the text VersionReport builds. The first line is the program name and version. The next
 * line gives the program-files folder, found as the share folder beside the executable's bin
 * folder. The last line gives the settings folder.
 */
#include "app/version_report.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace krv {
namespace {

TEST(VersionReport, NamesTheVersionAndTheFoldersInUse) {
    test::TempFolder root;
    root.Write("usr/share/krv660/language/english.ini", "[OTHER]\n");
    root.Write("usr/share/krv660/language/chinese.ini", "[OTHER]\n");
    const ProgramPaths paths(root.Path() / "usr/bin/krv660-cps", root.Path() / "config");

    EXPECT_EQ(VersionReport("krv660-cps", "1.2.3", paths),
              "krv660-cps 1.2.3\n"
              "program files: " +
                  (root.Path() / "usr/share/krv660").string() +
                  "\n"
                  "settings: " +
                  paths.SettingsFolder().string() + "\n");
}

// Missing language files are listed in parentheses after the program-files folder, english before
// chinese and separated by a comma. The settings line still follows.
TEST(VersionReport, SaysWhichLanguageFilesAreMissing) {
    test::TempFolder root;
    root.Write("usr/share/krv660/language/english.ini", "[OTHER]\n");
    const ProgramPaths halfInstalled(root.Path() / "usr/bin/krv660", root.Path() / "config");
    const ProgramPaths notInstalled(root.Path() / "opt/bin/krv660", root.Path() / "config");

    EXPECT_NE(VersionReport("krv660", "1.0.0", halfInstalled)
                  .find("/usr/share/krv660 (missing: language/chinese.ini)\n"),
              std::string::npos);
    EXPECT_NE(VersionReport("krv660", "1.0.0", notInstalled)
                  .find("/opt/share/krv660 (missing: language/english.ini, "
                        "language/chinese.ini)\nsettings: "),
              std::string::npos);
}

} // namespace
} // namespace krv
