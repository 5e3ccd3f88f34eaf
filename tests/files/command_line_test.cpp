#include "command_line_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace krv::test {
namespace {

TEST_F(CommandLineTest, NewDataShowsItsVfoChannel) {
    ExpectSuccess("new -o new2.dat --band 2");
    EXPECT_EQ(folder.Read("new2.dat").size(), 8619u);
    EXPECT_EQ(folder.Read("new2.fre").size(), 116u);

    const RunResult shown = Run("show new2.dat");
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_NE(shown.out.find("Band: 2 Rx(136 - 173.99750 MHz)"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("VFO"), std::string::npos);
    EXPECT_NE(shown.out.find("155.00000"), std::string::npos);
    EXPECT_NE(shown.out.find("PowerOnMessage = Welcome"), std::string::npos);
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
    EXPECT_EQ(folder.Read("c.bin"), folder.Read("b.bin"));
    EXPECT_EQ(folder.Read("c.dat"), folder.Read("b.dat"));
    EXPECT_EQ(folder.Read("c.fre"), folder.Read("b.fre"));
}

TEST_F(CommandLineTest, DecodeTakesTheGivenBand) {
    ExpectSuccess("new -o a.dat");
    ExpectSuccess("image a.dat -o a.bin");
    ExpectSuccess("decode a.bin -o b.dat --band 53");
    EXPECT_EQ(folder.Read("b.dat").substr(7, 2), std::string("\x35\x00", 2));
}

TEST_F(CommandLineTest, FailuresExitWithOneAndSayWhy) {
    ExpectSuccess("new -o a.dat");
    folder.Write("short.bin", std::string(100, '\0'));
    folder.Write("other.dat", "KRV460 " + std::string(8612, ' '));
    const struct {
        const char* args;
        const char* message;
    } cases[] = {
        {"image missing.dat -o x.bin", "file error."},
        {"image other.dat -o x.bin", "file error."},
        {"image a.dat", "-o FILE"},
        {"decode short.bin -o x.dat", "16384"},
        {"decode a.dat -o x.dat --band many", "--band"},
        {"new -o a.dat --colour red", "unknown option --colour"},
        {"new -o missing/x.dat", "file error."},
        {"show", "usage: krv660 show"},
        {"fly", "unknown command"},
        {"", "usage: krv660"},
    };
    for (const auto& c : cases) {
        const RunResult result = Run(c.args);
        EXPECT_EQ(result.exitCode, 1) << c.args;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << c.args << ":\n" << result.err;
        EXPECT_FALSE(fs::exists(folder.Path() / "x.bin")) << c.args;
        EXPECT_FALSE(fs::exists(folder.Path() / "x.dat")) << c.args;
    }
}

TEST_F(CommandLineTest, EverySubcommandExplainsItself) {
    const RunResult list = Run("--help");
    EXPECT_EQ(list.exitCode, 0);
    for (const char* command : {"image", "decode", "show", "new"}) {
        EXPECT_NE(list.out.find(command), std::string::npos) << command;
        const RunResult help = Run(std::string(command) + " --help");
        EXPECT_EQ(help.exitCode, 0) << command;
        EXPECT_EQ(help.out.rfind(std::string("usage: krv660 ") + command, 0), 0u) << help.out;
    }
}

} // namespace
} // namespace krv::test
