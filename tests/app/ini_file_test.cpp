/*
 * Tests IniFile, which finds sections and keys without regard to case and keeps the first
 * occurrence of each. Save writes the file back changing only the lines whose values were Set, and
 * adds new keys and sections. A failed Load or Save leaves no old values and no stray files.
 */
#include "app/ini_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace krv {
namespace {

using Strings = std::vector<std::string>;

TEST(IniFile, ReadsNamesWithoutRegardToCase) {
    test::TempFolder folder;
    IniFile ini;
    // Several inputs are dropped: a key line before any header, a line without "=", and a second
    // header for the same section in other case, whose keys are not found. The first spelling of a
    // name is the one listed, and comPort=7 wins over COMPORT=9.
    ASSERT_TRUE(ini.Load(folder.Write("a.ini", "orphan=1\n[language]\nIsFirstRun = 1\ncomPort=7\n"
                                               "COMPORT=9\nnoequals\n[Other]\nx=\n[LANGUAGE]\n"
                                               "late=1\n")));
    EXPECT_EQ(ini.Sections(), (Strings{"language", "Other"}));
    EXPECT_EQ(ini.Keys("Language"), (Strings{"IsFirstRun", "comPort"}));
    EXPECT_EQ(ini.Keys("missing"), Strings{});
    EXPECT_EQ(ini.Value("LANGUAGE", "isfirstrun"), "1");
    EXPECT_EQ(ini.Value("language", "comPort"), "7");
    EXPECT_EQ(ini.Value("other", "x"), "");
    EXPECT_EQ(ini.Value("language", "late"), std::nullopt);
    EXPECT_EQ(ini.Value("", "orphan"), std::nullopt);
    EXPECT_EQ(ini.Value("language", "noequals"), std::nullopt);
}

TEST(IniFile, SaveChangesOnlyWhatWasSet) {
    test::TempFolder folder;
    // A byte order mark, CRLF endings, comments, blank lines and blanks around "=" must all
    // survive a load followed by a save byte for byte.
    const std::string original = "\xEF\xBB\xBF; settings\r\n"
                                 "[language]\r\n"
                                 "IsFirstRun = 1\r\n"
                                 "comPort=7\r\n"
                                 "\r\n"
                                 "; next\r\n"
                                 "[keep]\r\n"
                                 "a = b\r\n";
    const auto file = folder.Write("language/mysetup.ini", original);
    IniFile ini;
    ASSERT_TRUE(ini.Load(file));
    ASSERT_TRUE(ini.Save(file));
    EXPECT_EQ(folder.Read("language/mysetup.ini"), original);

    // Only the set line is rewritten, and it loses its original blanks. A new key goes right after
    // its section's last key, before the blank line. A newline in a value becomes a space, so it
    // cannot start a second key. Blanks around a value are trimmed, and an unknown section is
    // appended at the end of the file.
    ini.Set("LANGUAGE", "isfirstrun", "0");
    ini.Set("language", "comDevice", "/dev/ttyUSB0\nrogue=1");
    ini.Set("new", "k", " v ");
    ASSERT_TRUE(ini.Save(file));
    EXPECT_EQ(folder.Read("language/mysetup.ini"), "\xEF\xBB\xBF; settings\r\n"
                                                   "[language]\r\n"
                                                   "IsFirstRun=0\r\n"
                                                   "comPort=7\r\n"
                                                   "comDevice=/dev/ttyUSB0 rogue=1\r\n"
                                                   "\r\n"
                                                   "; next\r\n"
                                                   "[keep]\r\n"
                                                   "a = b\r\n"
                                                   "[new]\r\n"
                                                   "k=v\r\n");

    IniFile reread;
    ASSERT_TRUE(reread.Load(file));
    EXPECT_EQ(reread.Keys("language"), (Strings{"IsFirstRun", "comPort", "comDevice"}));
    EXPECT_EQ(reread.Value("new", "k"), "v");
}

TEST(IniFile, FailedLoadAndSaveHoldNothingAndChangeNothing) {
    test::TempFolder folder;
    IniFile ini;
    ASSERT_TRUE(ini.Load(folder.Write("a.ini", "[s]\nk=v\n")));
    // The failed Load also drops the section that the earlier Load read.
    EXPECT_FALSE(ini.Load(folder.Path() / "missing.ini"));
    EXPECT_EQ(ini.Sections(), Strings{});

    ini.Set("s", "k", "v");
    // A save into a missing folder fails without creating the folder.
    EXPECT_FALSE(ini.Save(folder.Path() / "no-such-folder" / "a.ini"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "no-such-folder"));
    // Nothing but the file itself is left in the folder after a save.
    ASSERT_TRUE(ini.Save(folder.Path() / "a.ini"));
    // A single entry in the folder shows that no temporary file from the save remains.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

} // namespace
} // namespace krv
