/*
 * Drives the app's startup and shutdown against a temporary program folder. A LocaleAccess records
 * separator changes, and a PortList returns a fixed list of ports. RunStartup does the following:
 * picks the language file from the locale name; settles the serial port from mysetup.ini and the
 * listed ports; forces '.' as the decimal separator; loads option flags from Setting.ini; and
 * removes temporaries left by interrupted writes. RunShutdown puts the user's separator back and
 * saves the flags. Optional hooks show the order of the other startup steps, because each hook
 * checks which state is already in place when it fires.
 */
#include "app/language_choice.h"
#include "app/startup.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace krv {
namespace {

using namespace std::string_literals;

// Every SetDecimalSeparator call is counted in changes, so a test can tell an actual restore from
// no call at all.
class FakeLocale : public LocaleAccess {
public:
    FakeLocale(char separator, std::string name)
        : separator(separator)
        , name(std::move(name)) {}
    char DecimalSeparator() const override { return separator; }
    void SetDecimalSeparator(char value) override {
        separator = value;
        ++changes;
    }
    std::string SystemLocaleName() const override { return name; }

    char separator;
    std::string name;
    int changes = 0;
};

// ListedPorts returns the given ports in the given order. Order matters, because startup falls
// back to the first one listed.
class FakePorts : public PortList {
public:
    explicit FakePorts(std::vector<int> ports)
        : ports(std::move(ports)) {}
    std::vector<int> ListedPorts() const override { return ports; }
    std::vector<int> ports;
};

// A program folder with both language files, and its paths.
struct ProgramFolder {
    // Both language files hold text 101 with different values, so a test can tell which file was
    // loaded.
    ProgramFolder() {
        folder.Write("language/english.ini", "[OTHER]\n101=OK\n");
        folder.Write("language/chinese.ini", "[OTHER]\n101=确定\n");
    }
    // With an empty second argument, the tests find Setting.ini and language/mysetup.ini in the
    // folder that holds the executable path.
    ProgramPaths Paths() const { return ProgramPaths(folder.Path() / "krv660-cps", {}); }
    test::TempFolder folder;
};

// Only the PRC Chinese locale maps to index 2. That covers its underscore, hyphen,
// encoding-suffixed and long Windows-style forms. Other Chinese regions, a bare zh, a longer
// region such as zh_CNX, other languages, C and the empty name all give 1.
TEST(LanguageChoice, OnlyTheChineseLocaleOfThePrcSelectsChinese) {
    const std::pair<const char*, int> cases[] = {
        {"zh_CN", 2},
        {"zh_CN.UTF-8", 2},
        {"zh_CN.gb18030", 2},
        {"zh-CN", 2},
        {"Chinese, PRC", 2},
        {"zh_TW", 1},
        {"zh_HK", 1},
        {"zh_SG", 1},
        {"zh", 1},
        {"zh_CNX", 1},
        {"en_US.UTF-8", 1},
        {"de_DE", 1},
        {"C", 1},
        {"", 1},
    };
    for (const auto& [name, index] : cases)
        EXPECT_EQ(LanguageIndexForLocale(name), index) << name;
}

// The index, the file path relative to the program folder and the loaded text must agree. zh_CN
// loads chinese.ini, and zh_TW falls back to english.ini.
TEST(Startup, ChoosesTheLanguageFileFromTheLocale) {
    ProgramFolder program;
    const struct {
        const char* locale;
        std::int16_t index;
        const char* file;
        const char* ok;
    } cases[] = {
        {"zh_CN", 2, "language/chinese.ini", "确定"},
        {"zh_TW", 1, "language/english.ini", "OK"},
    };
    for (const auto& c : cases) {
        AppState app;
        FakeLocale locale('.', c.locale);
        RunStartup(app, program.Paths(), locale, FakePorts({}));
        EXPECT_EQ(app.LanguageIndex, c.index) << c.locale;
        EXPECT_EQ(app.LanguageFile, c.file) << c.locale;
        EXPECT_EQ(app.texts.GetLanguageText(101), c.ok) << c.locale;
    }
}

// A saved port is kept only while the port list still contains it. Otherwise the first listed port
// wins, or 0 when none are listed. In every case the file is rewritten with IsFirstRun=0 and an
// existing comDevice survives. wasFirstRun reports what was read, which is true for a missing file
// or an unreadable flag.
TEST(Startup, SettlesThePortAndRewritesMySetup) {
    struct Case {
        const char* mysetup; // nullptr: no file
        std::vector<int> ports;
        std::int16_t port;
        bool firstRun;
        const char* written;
    };
    const Case cases[] = {
        {"[language]\nIsFirstRun=1\ncomPort=7\n",
         {3, 4},
         3,
         true,
         "[language]\nIsFirstRun=0\ncomPort=3\n"},
        {"[language]\nIsFirstRun=0\ncomPort=4\n",
         {3, 4},
         4,
         false,
         "[language]\nIsFirstRun=0\ncomPort=4\n"},
        {"[language]\nIsFirstRun=1\ncomPort=7\n",
         {},
         0,
         true,
         "[language]\nIsFirstRun=0\ncomPort=0\n"},
        {nullptr, {5, 1}, 5, true, "[language]\nIsFirstRun=0\ncomPort=5\n"},
        {"[language]\nIsFirstRun=x\ncomPort=one\n",
         {1},
         1,
         true,
         "[language]\nIsFirstRun=0\ncomPort=1\n"},
        {"[language]\nIsFirstRun=0\ncomPort=9\ncomDevice=/dev/ttyUSB0\n",
         {},
         0,
         false,
         "[language]\nIsFirstRun=0\ncomPort=0\ncomDevice=/dev/ttyUSB0\n"},
    };
    for (const Case& c : cases) {
        ProgramFolder program;
        if (c.mysetup)
            program.folder.Write("language/mysetup.ini", c.mysetup);
        AppState app;
        FakeLocale locale('.', "en_US");
        const StartupResult result = RunStartup(app, program.Paths(), locale, FakePorts(c.ports));
        const char* label = c.mysetup ? c.mysetup : "(no file)";
        EXPECT_EQ(app.ComPortNumber, c.port) << label;
        EXPECT_EQ(result.wasFirstRun, c.firstRun) << label;
        EXPECT_TRUE(result.mySetupSaved) << label;
        EXPECT_EQ(program.folder.Read("language/mysetup.ini"), c.written) << label;
    }
}

// When the user already uses '.', neither startup nor shutdown calls SetDecimalSeparator, so
// changes stays 0. With ',' there is one change each way, which makes 2.
TEST(Startup, ForcesThePointAndGivesTheUsersSeparatorBackAtShutdown) {
    for (const char userSeparator : {',', '.'}) {
        ProgramFolder program;
        AppState app;
        FakeLocale locale(userSeparator, "de_DE");
        RunStartup(app, program.Paths(), locale, FakePorts({}));
        EXPECT_EQ(locale.separator, '.');
        RunShutdown(app, program.Paths(), locale);
        EXPECT_EQ(locale.separator, userSeparator);
        EXPECT_EQ(locale.changes, userSeparator == '.' ? 0 : 2);
    }
}

// Startup resets modelText and BandCode whatever they held before. A flag changed during the run
// reaches the file at shutdown: kDtmfFlag is the third 16-bit value, so bytes 4 and 5 change.
TEST(Startup, KeepsOptionFlagsInSettingIniAcrossTheRun) {
    ProgramFolder program;
    program.folder.Write("Setting.ini", "\x01\x00\x00\x00\x00\x00\x00\x00"s);
    AppState app;
    app.modelText = "left from before";
    FakeLocale locale('.', "en_US");
    RunStartup(app, program.Paths(), locale, FakePorts({}));
    EXPECT_EQ(app.OptionFlags, (std::array<std::int16_t, 4>{1, 0, 0, 0}));
    EXPECT_EQ(app.modelText, "KRV660");
    EXPECT_EQ(app.BandCode, 49);

    app.OptionFlags[kDtmfFlag] = 1;
    RunShutdown(app, program.Paths(), locale);
    EXPECT_EQ(program.folder.Read("Setting.ini"), "\x01\x00\x00\x00\x01\x00\x00\x00"s);
}

// Flags left in AppState are replaced by zeros when Setting.ini is missing. Startup creates
// mysetup.ini, and shutdown writes Setting.ini as eight zero bytes.
TEST(Startup, MissingSettingsGiveDefaultsAndAreCreated) {
    ProgramFolder program;
    AppState app;
    app.OptionFlags = {1, 1, 1, 1};
    FakeLocale locale('.', "en_US");
    RunStartup(app, program.Paths(), locale, FakePorts({}));
    EXPECT_EQ(app.OptionFlags, (std::array<std::int16_t, 4>{}));
    EXPECT_EQ(app.ComPortNumber, 0);
    EXPECT_TRUE(std::filesystem::exists(program.folder.Path() / "language/mysetup.ini"));

    RunShutdown(app, program.Paths(), locale);
    EXPECT_EQ(program.folder.Read("Setting.ini"), std::string(8, '\0'));
}

// A run killed while it wrote its settings leaves temporaries; the next start removes them.
TEST(Startup, RemovesTheTemporariesOfKilledSettingsWrites) {
    // Setting.ini itself must survive the cleanup and still be read, as OptionFlags[0] == 1 shows.
    ProgramFolder program;
    program.folder.Write("Setting.ini", "\x01\x00\x00\x00\x00\x00\x00\x00"s);
    // The leftovers cover both temporary-name forms of each settings file, in both folders, plus a
    // write-test file at the top.
    for (const char* leftover :
         {"Setting.ini.krv660-new", "Setting.ini.tmp1234567", "language/mysetup.ini.krv660-new",
          "language/mysetup.ini.tmp42", ".krv660-write-test-99"})
        program.folder.Write(leftover, "partial");
    AppState app;
    FakeLocale locale('.', "en_US");
    RunStartup(app, program.Paths(), locale, FakePorts({}));
    EXPECT_EQ(app.OptionFlags[0], 1);
    std::vector<std::string> names;
    // A sorted recursive listing of relative paths must hold exactly the two language files, the
    // two settings files and the language folder.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(program.folder.Path()))
        names.push_back(entry.path().lexically_relative(program.folder.Path()).string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Setting.ini", "language", "language/chinese.ini",
                                               "language/english.ini", "language/mysetup.ini"}));
}

// Each hook records its step name only if the state it expects is in place. Those states are: the
// separator not yet forced, the language chosen, mysetup.ini written, and Setting.ini not yet
// loaded. This pins the full order of the hooks, and the order of each hook relative to the other
// startup steps.
TEST(Startup, RunsTheOtherStepsInTheirPlace) {
    ProgramFolder program;
    program.folder.Write("Setting.ini", "\x02\x00\x00\x00\x00\x00\x00\x00"s);
    AppState app;
    FakeLocale locale(',', "zh_CN");
    std::vector<std::string> steps;
    StartupHooks hooks;
    // A separator still at ',' means this hook ran before startup forced '.'.
    hooks.resetAutoTest = [&] { steps.push_back(locale.separator == ',' ? "autotest" : "late"); };
    hooks.setLinkBlocks = [&] { steps.push_back(app.LanguageIndex == 2 ? "blocks" : "early"); };
    hooks.newData = [&] {
        const bool portWritten =
            std::filesystem::exists(program.folder.Path() / "language/mysetup.ini");
        steps.push_back(portWritten ? "new data" : "early");
    };
    hooks.preparePrinting = [&] { steps.push_back("printing"); };
    hooks.showSplash = [&] { steps.push_back("splash"); };
    // Flag 0 still at 0 means Setting.ini, which holds 2, has not been loaded yet when the marker
    // is looked for.
    hooks.findFactoryMarker = [&] {
        steps.push_back(app.OptionFlags[0] == 0 ? "factory marker" : "late");
    };
    RunStartup(app, program.Paths(), locale, FakePorts({}), hooks);
    EXPECT_EQ(steps, (std::vector<std::string>{"autotest", "blocks", "new data", "printing",
                                               "splash", "factory marker"}));
    // The flags are loaded after all the hooks have run.
    EXPECT_EQ(app.OptionFlags[0], 2);
}

} // namespace
} // namespace krv
