/*
 * Checks the two settings files the app keeps: a binary file of four signed 16-bit flags, and a
 * text ini file whose [language] section holds a first-run flag, a port number and a device path.
 * Reading falls back to zeros or defaults when a file is missing, short or malformed. Writing
 * either emits exactly eight bytes or rewrites only the known keys and keeps every other line.
 * Each case works in its own TempFolder, so nothing carries over between cases.
 */
#include "app/settings_files.h"
#include "ordinary_user.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace krv {
namespace {

using namespace std::string_literals;

using Flags = std::array<std::int16_t, 4>;

// Any file shorter than eight bytes, including no file at all, yields four zero flags rather than
// a partial read. Every length from 0 through 7 of a valid file is tried in turn.
TEST(SettingIni, ShortOrMissingFileGivesZeros) {
    test::TempFolder folder;
    EXPECT_EQ(ReadSettingIni(folder.Path() / "Setting.ini"), Flags{});
    const std::string full = "\x01\x00\x02\x00\x03\x00\x04\x00"s;
    for (std::size_t length = 0; length < 8; ++length) {
        const auto file = folder.Write("Setting.ini", full.substr(0, length));
        EXPECT_EQ(ReadSettingIni(file), Flags{}) << length << " bytes";
    }
}

// Each flag is two bytes, low byte first, read as signed: 01 00 is 1, FF FF is -1, 00 80 is -32768
// and 34 12 is 0x1234. The write goes into a folder that does not exist yet, so WriteSettingIni
// must create it.
TEST(SettingIni, ReadsSignedLittleEndianAndWritesExactlyEightBytes) {
    test::TempFolder folder;
    const std::string bytes = "\x01\x00\xFF\xFF\x00\x80\x34\x12"s;
    // Text after the eighth byte must not change the flags, and it must not come back when the
    // flags are written.
    const auto file = folder.Write("Setting.ini", bytes + "trailing");
    const Flags flags = ReadSettingIni(file);
    EXPECT_EQ(flags, (Flags{1, -1, -32768, 0x1234}));

    const auto written = folder.Path() / "new" / "Setting.ini";
    ASSERT_TRUE(WriteSettingIni(written, flags));
    EXPECT_EQ(folder.Read("new/Setting.ini"), bytes);
}

// Section and key names match regardless of case, and blanks around values are trimmed. Any
// nonzero number, such as 2, counts as first run. A value that is empty or not a whole number
// falls back to the default, as do a negative port and one too large for a 16-bit value (40000).
// Keys under another section are ignored.
TEST(MySetup, ReadsKeysAndFallsBackForMissingOrBadValues) {
    struct Case {
        const char* content; // nullptr: no file
        bool firstRun;
        std::int16_t comPort;
        const char* comDevice;
    };
    // The defaults, seen for no file and for an empty file, are: first run true, port 0 and an
    // empty device.
    const Case cases[] = {
        {nullptr, true, 0, ""},
        {"", true, 0, ""},
        {"[language]\r\nIsFirstRun=0\r\ncomPort=7\r\n", false, 7, ""},
        {"[LANGUAGE]\nisfirstrun = 2 \ncomport= 12\ncomDevice = /dev/ttyUSB0 \n", true, 12,
         "/dev/ttyUSB0"},
        {"[language]\nIsFirstRun=yes\ncomPort=COM3\n", true, 0, ""},
        {"[language]\nIsFirstRun=\ncomPort=3x\n", true, 0, ""},
        {"[language]\nIsFirstRun=0\ncomPort=-4\n", false, 0, ""},
        {"[language]\nIsFirstRun=0\ncomPort=40000\n", false, 0, ""},
        {"[other]\nIsFirstRun=0\ncomPort=5\n", true, 0, ""},
    };
    for (const Case& c : cases) {
        test::TempFolder folder;
        // The language subfolder exists only when a case writes the file, so the no-file case also
        // covers a missing folder.
        const auto file = folder.Path() / "language" / "mysetup.ini";
        if (c.content)
            folder.Write("language/mysetup.ini", c.content);
        const MySetup setup = ReadMySetup(file);
        const char* label = c.content ? c.content : "(no file)";
        EXPECT_EQ(setup.IsFirstRun, c.firstRun) << label;
        EXPECT_EQ(setup.comPort, c.comPort) << label;
        EXPECT_EQ(setup.comDevice, c.comDevice) << label;
    }
}

// Only the values of the known keys are replaced in place; an unknown key and later sections keep
// their lines and order. A comDevice key that is absent is not added while the device is empty. A
// missing file and its folders are created with the section and keys in a fixed order.
TEST(MySetup, WriteKeepsOtherLinesAndCreatesMissingFile) {
    test::TempFolder folder;
    folder.Write("a/language/mysetup.ini",
                 "[language]\nIsFirstRun=1\ncomPort=7\nmine=x\n[b]\nc=d\n");
    ASSERT_TRUE(WriteMySetup(folder.Path() / "a/language/mysetup.ini", {false, 3, ""}));
    EXPECT_EQ(folder.Read("a/language/mysetup.ini"),
              "[language]\nIsFirstRun=0\ncomPort=3\nmine=x\n[b]\nc=d\n");

    ASSERT_TRUE(WriteMySetup(folder.Path() / "b/language/mysetup.ini", {false, 0, "/dev/ttyS1"}));
    EXPECT_EQ(folder.Read("b/language/mysetup.ini"),
              "[language]\nIsFirstRun=0\ncomPort=0\ncomDevice=/dev/ttyS1\n");

    // Clearing the device keeps the key, empty, so the number is used again.
    ASSERT_TRUE(WriteMySetup(folder.Path() / "b/language/mysetup.ini", {false, 4, ""}));
    EXPECT_EQ(ReadMySetup(folder.Path() / "b/language/mysetup.ini").comDevice, "");
}

TEST(MySetup, UnreadableFileIsNotOverwritten) {
    test::TempFolder folder;
    const std::string text = "[language]\nIsFirstRun=0\ncomPort=7\nmine=x\n";
    const auto file = folder.Write("mysetup.ini", text);
    // Unreadable for an ordinary user in a folder anyone may write to: only the guard keeps the
    // file from being replaced.
    std::filesystem::permissions(file, std::filesystem::perms::owner_write);
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);
    // WriteMySetup has to report failure here; it must not replace content it could not read
    // first.
    test::AsOrdinaryUser([&] { EXPECT_FALSE(WriteMySetup(file, {false, 3, ""})); });
    // Owner read access is restored so that the unchanged content can be checked.
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    EXPECT_EQ(folder.Read("mysetup.ini"), text);
}

} // namespace
} // namespace krv
