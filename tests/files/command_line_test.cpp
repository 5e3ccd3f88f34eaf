/*
 * Runs the built krv660 program through the CommandLineTest fixture in a temporary folder and
 * checks its subcommands. The new command writes a data file with its .fre companion. The show
 * command prints settings as English or Chinese text or as JSON. Image and decode convert between
 * a data file and a 16384-byte image. Failures, --version and --help give fixed messages and exit
 * codes.
 */
#include "command_line_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace krv::test {
namespace {

TEST_F(CommandLineTest, NewDataShowsItsVfoChannel) {
    // Band 2 gives an 8619-byte .dat and a 116-byte .fre beside it, and show names the band's rx
    // range and a VFO channel at 155.00000.
    ExpectSuccess("new -o new2.dat --band 2");
    EXPECT_EQ(folder.Read("new2.dat").size(), 8619u);
    EXPECT_EQ(folder.Read("new2.fre").size(), 116u);

    const RunResult shown = Run("show new2.dat");
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_NE(shown.out.find("Band: 2 Rx(136 - 173.99750 MHz)"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("\n  VFO "), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("155.00000"), std::string::npos);
}

// Every setting the windows show, with their captions in the language asked for.
TEST_F(CommandLineTest, ShowNamesEverySettingWithTheWindowsCaptions) {
    ExpectSuccess("new -o a.dat");
    const struct {
        const char* language;
        std::vector<std::string> lines;
    } cases[] = {
        {"",
         {"File: a.dat\n", "\nChannels: 1\n", "\nFunction Settings:\n",
          "\n  Power-on Message: Welcome\n", "\n  Roger Beep: Off\n", "\n  Key Beep: Off\n",
          "\n  Weather Channel: 1\n", "\n  Backlight Colour: Blue\n", "\n  Call Tone: Off\n",
          "\n  Battery Save: On\n", "RX Frequency", "Scan Skip"}},
        {"--language chinese",
         {"文件: a.dat\n", "\n功能设置:\n", "\n  开机信息: Welcome\n", "\n  按键音: 关\n",
          "\n  背光颜色: 蓝色\n", "接收频率"}},
    };
    for (const auto& c : cases) {
        // An empty language gives the English captions.
        const RunResult shown = Run(std::string("show a.dat ") + c.language);
        EXPECT_EQ(shown.exitCode, 0) << shown.err;
        EXPECT_EQ(shown.err, "");
        for (const std::string& line : c.lines)
            EXPECT_NE(shown.out.find(line), std::string::npos) << line << " in\n" << shown.out;
    }
    // An unknown language exits with 1 and names the two accepted ones.
    const RunResult wrong = Run("show a.dat --language klingon");
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_NE(wrong.err.find("english or chinese"), std::string::npos) << wrong.err;
}

// Whether `text` is one JSON value of objects, arrays and strings, as the command line writes.
bool IsJson(std::string_view text) {
    std::size_t at = 0;
    const auto blanks = [&] {
        while (at < text.size() && std::string_view(" \n").find(text[at]) != std::string_view::npos)
            ++at;
    };
    // Parses one string, object or array at 'at' and recurses into members. An object key is
    // parsed by value too, so any value passes as a key. Numbers, true, false and null are
    // refused.
    const std::function<bool()> value = [&]() -> bool {
        blanks();
        if (at >= text.size())
            return false;
        const char open = text[at];
        if (open == '"') {
            // A backslash skips the next character, so an escaped quote does not end the string; a
            // raw byte below 0x20 is refused.
            for (++at; at < text.size() && text[at] != '"'; ++at)
                if (text[at] == '\\')
                    ++at;
                else if (static_cast<unsigned char>(text[at]) < 0x20)
                    return false;
            // True only when the closing quote was found, and 'at' then steps past it.
            return at++ < text.size();
        }
        if (open != '{' && open != '[')
            return false;
        const char close = open == '{' ? '}' : ']';
        ++at;
        blanks();
        // An empty object or array closes at once.
        if (at < text.size() && text[at] == close)
            return ++at, true;
        for (;;) {
            if (open == '{') {
                if (!value())
                    return false;
                blanks();
                if (at >= text.size() || text[at++] != ':')
                    return false;
            }
            if (!value())
                return false;
            blanks();
            // A comma asks for another member and anything else must be the closing bracket, so a
            // trailing comma fails in the next value call.
            if (at < text.size() && text[at] == ',') {
                ++at;
                continue;
            }
            return at < text.size() && text[at++] == close;
        }
    };
    const bool valid = value();
    blanks();
    // Only blanks may follow the one value.
    return valid && at == text.size();
}

TEST_F(CommandLineTest, ShowAsJsonGivesTheSameForScripts) {
    ExpectSuccess("new -o a.dat");
    // A power-on message with a quote and a backslash, which JSON must escape.
    std::string data = folder.Read("a.dat");
    // Seven bytes at offset 6757 become A"B\C and two blanks; the expected value below has no
    // blanks.
    data.replace(6757, 7, "A\"B\\C  ");
    folder.Write("a.dat", data);

    const RunResult shown = Run("show a.dat --json");
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_TRUE(IsJson(shown.out)) << shown.out;
    // Each part is matched with its exact newlines and indent, so the JSON layout is checked as
    // well as its values.
    for (const char* part : {
             "\"file\": \"a.dat\"",
             "\"band\": \"49 Rx(400 - 489.995 MHz) Tx(400 - 489.995 MHz)\"",
             "\"number\": \"VFO\",\n      \"rxFrequency\": \"445.00000\"",
             "\"name\": \"PowerOnMessage\",\n          \"caption\": \"Power-on Message\",\n"
             "          \"value\": \"A\\\"B\\\\C\"",
             "\"name\": \"Option1818\",\n          \"caption\": \"Roger Beep\",\n"
             "          \"value\": \"Off\"",
         })
        EXPECT_NE(shown.out.find(part), std::string::npos) << part << " in\n" << shown.out;
    // The text form prints the same message without escapes.
    const RunResult text = Run("show a.dat");
    EXPECT_NE(text.out.find("Power-on Message: A\"B\\C\n"), std::string::npos) << text.out;
}

// Decoding an image and encoding the result gives the image back (once the image is one the
// program itself decoded: an unset tone comes back from the first decode in the radio's form).
TEST_F(CommandLineTest, ImageAndDecodeAreInverse) {
    ExpectSuccess("new -o a.dat");
    ExpectSuccess("image a.dat -o a.bin");
    EXPECT_EQ(folder.Read("a.bin").size(), 16384u);
    ExpectSuccess("decode a.bin -o b.dat");
    ExpectSuccess("image b.dat -o b.bin");
    ExpectSuccess("decode b.bin -o c.dat");
    ExpectSuccess("image c.dat -o c.bin");
    // Only the second and third passes are compared: b and c must match in the image, the data
    // file and the .fre file.
    EXPECT_EQ(folder.Read("c.bin"), folder.Read("b.bin"));
    EXPECT_EQ(folder.Read("c.dat"), folder.Read("b.dat"));
    EXPECT_EQ(folder.Read("c.fre"), folder.Read("b.fre"));
}

TEST_F(CommandLineTest, DecodeTakesTheGivenBand) {
    ExpectSuccess("new -o a.dat");
    ExpectSuccess("image a.dat -o a.bin");
    ExpectSuccess("decode a.bin -o b.dat --band 53");
    // Band 53 is 0x35, and bytes 7 and 8 of the data file must read 0x35 then 0x00.
    EXPECT_EQ(folder.Read("b.dat").substr(7, 2), std::string("\x35\x00", 2));
}

TEST_F(CommandLineTest, FailuresExitWithOneAndSayWhy) {
    ExpectSuccess("new -o a.dat");
    folder.Write("short.bin", std::string(100, '\0'));
    // other.dat has the right length (7 + 8612 = 8619) but a different header, while short.dat has
    // the right header and only 7 + 993 = 1000 bytes.
    folder.Write("other.dat", "KRV460 " + std::string(8612, ' '));
    folder.Write("short.dat", "KRV660 " + std::string(993, ' '));
    const struct {
        const char* args;
        const char* message;
    } cases[] = {
        {"image missing.dat -o x.bin", "file error.\nmissing.dat: the file does not exist.\n"},
        {"image other.dat -o x.bin", "file error.\nother.dat: not a KRV660 data file.\n"},
        {"show short.dat", "file error.\nshort.dat: 1,000 bytes, expected 8,619.\n"},
        {"image a.dat", "-o FILE"},
        {"decode short.bin -o x.dat", "16384"},
        {"decode a.dat -o x.dat --band many", "--band"},
        {"new -o a.dat --colour red", "unknown option --colour"},
        {"new -o missing/x.dat", "file error.\nx.dat: the folder does not exist.\n"},
        {"new -o x.dat --band 999", "band table (0-7, 16-23, 32-39, 49-55), not \"999\""},
        {"new -o x.dat --band 8", "not \"8\""},
        {"show", "usage: krv660 show"},
        {"fly", "unknown command"},
        {"", "usage: krv660"},
    };
    for (const auto& c : cases) {
        const RunResult result = Run(c.args);
        EXPECT_EQ(result.exitCode, 1) << c.args;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << c.args << ":\n" << result.err;
        // Every failure exits with 1 and leaves neither x.bin nor x.dat behind.
        EXPECT_FALSE(fs::exists(folder.Path() / "x.bin")) << c.args;
        EXPECT_FALSE(fs::exists(folder.Path() / "x.dat")) << c.args;
    }
}

// Both programs answer --version without a window system.
TEST_F(CommandLineTest, VersionNamesTheProgramAndItsFolders) {
    // rfind at 0 returns 0 only on a prefix match, so the version line must begin the output;
    // KRV_VERSION is a string literal joined to the one before it.
    for (const std::string program : {"krv660", "krv660-cps"}) {
        if (!fs::exists(fs::path(KRV_BIN_DIR) / program))
            continue; // a build of the core alone has no window program
        const RunResult result = Run("--version", program);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out.rfind(program + " " KRV_VERSION "\nprogram files: ", 0), 0u)
            << result.out;
        EXPECT_NE(result.out.find("\nsettings: "), std::string::npos) << result.out;
    }
}

TEST_F(CommandLineTest, EverySubcommandExplainsItself) {
    const RunResult list = Run("--help");
    EXPECT_EQ(list.exitCode, 0);
    // Each subcommand must appear in the --help list, and its own --help must start with its usage
    // line.
    for (const char* command : {"image", "decode", "show", "new"}) {
        EXPECT_NE(list.out.find(command), std::string::npos) << command;
        const RunResult help = Run(std::string(command) + " --help");
        EXPECT_EQ(help.exitCode, 0) << command;
        EXPECT_EQ(help.out.rfind(std::string("usage: krv660 ") + command, 0), 0u) << help.out;
    }
}

} // namespace
} // namespace krv::test
