// `krv660 diff` on data files and `krv660 verify` against the simulator.

#include "e2e/cli_test_support.h"

#include <gtest/gtest.h>

namespace krv::test {
namespace {

class CliCompare : public CliFolderTest {
protected:
    // New data (its one channel the VFO, at 445 MHz) and the image it is written as.
    std::pair<std::string, Bytes> NewDataFile() {
        const std::string data = File("new.dat");
        EXPECT_EQ(RunCli({"new", "-o", data}).exitCode, 0);
        EXPECT_EQ(RunCli({"image", data, "-o", File("new.bin")}).exitCode, 0);
        return {data, FileBytes(File("new.bin"))};
    }
};

// The VFO's receive frequency moved by 100 MHz: its record starts with the frequency's BCD.
Bytes ChangedVfo(Bytes image) {
    image[0x02C0] ^= 0x01;
    return image;
}

TEST_F(CliCompare, DiffExitsLikeDiff) {
    const auto [data, encoded] = NewDataFile();
    const auto same = RunCli({"diff", data, data});
    EXPECT_EQ(same.exitCode, 0) << same.err;
    EXPECT_EQ(same.out, "");

    WriteBytes(File("changed.bin"), ChangedVfo(encoded));
    ASSERT_EQ(RunCli({"decode", File("changed.bin"), "-o", File("changed.dat")}).exitCode, 0);
    const auto differ = RunCli({"diff", data, File("changed.dat")});
    EXPECT_EQ(differ.exitCode, 1) << differ.err;
    EXPECT_EQ(differ.out, "CH VFO RX Frequency: 445.00000 MHz \u2192 545.00000 MHz\n");

    EXPECT_EQ(RunCli({"diff", data, File("missing.dat")}).exitCode, 2);
    EXPECT_EQ(RunCli({"diff", data}).exitCode, 2);
}

TEST_F(CliCompare, VerifyAfterAWriteFindsTheSameData) {
    const auto [data, encoded] = DataFileWithImage(22);
    SimProcess sim(UnpacedRadio(RandomMemory(23)));
    EXPECT_EQ(RunCli({"verify", "--port", sim.DevicePath(), data}).exitCode, 1);
    ASSERT_EQ(RunCli({"write", "--port", sim.DevicePath(), data}).exitCode, 0);
    const auto run = RunCli({"verify", "--port", sim.DevicePath(), data});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, Text(7465) + "\n");
}

TEST_F(CliCompare, VerifyNamesTheChannelThatDiffersInTheRadio) {
    const auto [data, encoded] = NewDataFile();
    const Bytes dataBefore = FileBytes(data);
    SimProcess sim(UnpacedRadio(ChangedVfo(encoded)));
    const auto run = RunCli({"verify", "--port", sim.DevicePath(), data});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.out, "CH VFO RX Frequency: 445.00000 MHz \u2192 545.00000 MHz\n");
    EXPECT_EQ(FileBytes(data), dataBefore);
}

} // namespace
} // namespace krv::test
