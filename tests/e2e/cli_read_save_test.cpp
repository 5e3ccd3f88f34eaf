// A read whose files cannot be saved says so once, instead of reporting success first.

#include "e2e/cli_test_support.h"

#include <gtest/gtest.h>

namespace krv::test {
namespace {

using CliReadSave = CliFolderTest;

TEST_F(CliReadSave, FileThatCannotBeSavedIsTheOneMessage) {
    const struct {
        const char* what;
        const char* data;  // -o
        const char* image; // --image
        const char* failing;
    } cases[] = {
        {"data file", "missing/read.dat", "read.bin", "missing/read.dat"},
        {"image", "read.dat", "missing/read.bin", "missing/read.bin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        SimProcess sim(UnpacedRadio(RandomMemory(5)));
        const auto run = RunCli(
            {"read", "--port", sim.DevicePath(), "-o", File(c.data), "--image", File(c.image)});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "krv660 read: read from the radio, but saving " + File(c.failing) +
                               " failed: no such file or directory\n");
        // The other file is saved all the same.
        const std::string saved = c.failing == std::string(c.data) ? c.image : c.data;
        EXPECT_TRUE(std::filesystem::exists(File(saved))) << saved;
    }
}

} // namespace
} // namespace krv::test
