// The command line against the simulator on a line that behaves like a real one: every byte
// handed over on its own as it crosses, replies cut at random points, a radio that acknowledges
// late or twice. Exit code 0 always comes with exactly the right data.

#include "e2e/cli_test_support.h"

#include <gtest/gtest.h>

namespace krv::test {
namespace {

using namespace std::chrono_literals;

using CliLine = CliFolderTest;

// A paced line twelve times faster than the radio's, so that the bytes still arrive one by one
// but a whole transfer takes a second.
SimLaunch FastLine(const Bytes& memory, const std::string& delivery,
                   std::vector<std::string> args = {}) {
    args.insert(args.begin(), {"--baud", "115200", "--delivery", delivery});
    return {args, memory, false};
}

bool WrittenRangesHold(const Bytes& memory, const Bytes& image) {
    return SameRange(memory, image, 0x0100, 0x0150) && SameRange(memory, image, 0x0170, kReadEnd);
}

TEST_F(CliLine, ReadAndWriteGiveExactDataWhateverPiecesTheRepliesComeIn) {
    const Bytes memory = RandomMemory(31);
    const auto [data, encoded] = DataFileWithImage(32);
    for (const char* delivery : {"bytes", "random"}) {
        SCOPED_TRACE(delivery);
        {
            SimProcess sim(FastLine(memory, delivery, {"--seed", "33"}));
            const auto run = RunCli({"read", "--port", sim.DevicePath(), "-o", File("read.dat"),
                                     "--image", File("read.bin")});
            ASSERT_EQ(run.exitCode, 0) << run.err;
            EXPECT_TRUE(SameRange(FileBytes(File("read.bin")), memory, kReadFirst, kReadEnd));
        }
        SimProcess sim(FastLine(memory, delivery, {"--seed", "34"}));
        const auto run = RunCli({"write", "--port", sim.DevicePath(), data});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        sim.Stop();
        EXPECT_TRUE(WrittenRangesHold(sim.ReadMemory(), encoded));
    }
}

// The radio is busy 350 ms on 0x0180, past the program's reply timer, and refuses 0x0800 once:
// both blocks end up in the radio, with or without the read-back of every write.
TEST_F(CliLine, LateAcknowledgeThenResendRequestLeaveNoHole) {
    const auto [data, encoded] = DataFileWithImage(35);
    for (const bool verify : {true, false}) {
        SCOPED_TRACE(verify ? "read back" : "--no-verify");
        SimProcess sim(
            FastLine(RandomMemory(36), "bytes",
                     {"--fault", "late=350@data:0x0180", "--fault", "refuse@data:0x0800"}));
        std::vector<std::string> args{"write", "--port", sim.DevicePath(), data};
        if (!verify)
            args.insert(args.begin() + 1, "--no-verify");
        const auto run = RunCli(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, Text(2005) + "\n");
        sim.Stop();
        EXPECT_TRUE(WrittenRangesHold(sim.ReadMemory(), encoded));
    }
}

// A duplicated acknowledge on a line at the radio's own pace, followed by a refused block: the
// second 06 came too soon to answer the next block, so nothing is credited to the wrong one.
TEST_F(CliLine, DuplicatedAcknowledgeAtLinePaceLeavesNoHole) {
    const auto [data, encoded] = DataFileWithImage(37);
    SimProcess sim({{"--baud", "9600", "--delivery", "bytes", "--fault", "duplicate@data:0x0200",
                     "--fault", "refuse@data:0x0800"},
                    RandomMemory(38),
                    false});
    const auto run = RunCli({"write", "--no-verify", "--port", sim.DevicePath(), data}, 120s);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    sim.Stop();
    EXPECT_TRUE(WrittenRangesHold(sim.ReadMemory(), encoded));
}

// The radio acknowledges the block at 0x0400 but keeps its old bytes: the read-back finds it and
// says where.
TEST_F(CliLine, ReadBackNamesTheFirstAddressThatDiffers) {
    const auto [data, encoded] = DataFileWithImage(39);
    Bytes memory = RandomMemory(40);
    std::fill_n(memory.begin() + 0x0400, 16, 0x00);
    memory[0x0403] = encoded[0x0403] ^ 0xFF;
    std::copy_n(encoded.begin() + 0x0400, 3, memory.begin() + 0x0400);
    SimProcess sim(UnpacedRadio(memory, {"--fault", "forget@data:0x0400"}));
    const auto run = RunCli({"write", "--port", sim.DevicePath(), data});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("at address 0x0403."), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
}

} // namespace
} // namespace krv::test
