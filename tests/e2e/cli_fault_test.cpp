// Reads and writes over a poor line or with a misbehaving radio: the retries either carry the
// data through byte for byte, or the command ends with the failure text and exit code 1. Wrong
// data is never reported as success.

#include "e2e/cli_test_support.h"

#include <gtest/gtest.h>

namespace krv::test {
namespace {

using namespace std::chrono_literals;

enum class Outcome { Survives, Fails, Either };

struct Fault {
    const char* name;
    std::vector<std::string> simArgs;
    Outcome outcome;
};

// Probabilities are kept low enough that no block runs out of its three attempts, so these
// faults must be survived; every timeout costs 300 ms.
const Fault kFaults[] = {
    {"dropped replies", {"--drop-reply", "0.005", "--seed", "11"}, Outcome::Survives},
    {"wrong checksums", {"--bad-checksum", "0.005", "--seed", "12"}, Outcome::Survives},
    {"trailing garbage", {"--trailing-garbage", "0.005", "--seed", "13"}, Outcome::Survives},
    {"0A on writes", {"--nak-writes", "0.2", "--seed", "14"}, Outcome::Survives},
    // A late reply meets the repeated request's reply on the line (read), or is waited for
    // before the block goes again (write).
    {"late replies", {"--late-reply", "0.005", "--seed", "15"}, Outcome::Survives},
    {"duplicated replies", {"--duplicate-reply", "0.01", "--seed", "16"}, Outcome::Survives},
    {"stray bytes before replies",
     {"--leading-garbage", "0.005", "--seed", "17"},
     Outcome::Survives},
    // Every reply reaches the program in pieces cut at random points.
    {"split replies", {"--delivery", "random"}, Outcome::Survives},
    {"silence after 100 frames", {"--silent-after", "100"}, Outcome::Fails},
};

class CliFault : public CliFolderTest {
protected:
    static void ExpectOutcome(const CliRun& run, Outcome outcome, int failureText) {
        if (outcome != Outcome::Either) {
            EXPECT_EQ(run.exitCode, outcome == Outcome::Survives ? 0 : 1) << run.err;
        }
        EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 1) << run.exitCode;
        if (run.exitCode != 0) {
            EXPECT_NE(run.err.find(Text(failureText)), std::string::npos) << run.err;
        }
    }
};

TEST_F(CliFault, ReadGivesTheRadioMemoryOrFails) {
    const Bytes memory = RandomMemory(21);
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.name);
        std::filesystem::remove(File("read.dat"));
        std::filesystem::remove(File("read.bin"));
        SimProcess sim(UnpacedRadio(memory, fault.simArgs));
        const auto run = RunCli({"read", "--port", sim.DevicePath(), "-o", File("read.dat"),
                                 "--image", File("read.bin")});
        ExpectOutcome(run, fault.outcome, 2006);
        EXPECT_EQ(std::filesystem::exists(File("read.dat")), run.exitCode == 0);
        if (run.exitCode == 0) {
            EXPECT_TRUE(SameRange(FileBytes(File("read.bin")), memory, kReadFirst, kReadEnd));
        }
    }
}

TEST_F(CliFault, WriteStoresTheImageOrFails) {
    const auto [data, encoded] = DataFileWithImage(22);
    const Bytes before = RandomMemory(23);
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.name);
        SimProcess sim(UnpacedRadio(before, fault.simArgs));
        const auto run = RunCli({"write", "--port", sim.DevicePath(), data});
        ExpectOutcome(run, fault.outcome, 2007);
        sim.Stop();
        const Bytes after = sim.ReadMemory();
        // Whatever happened, nothing outside the written ranges changed.
        EXPECT_TRUE(SameRange(after, before, 0x0000, 0x0100));
        EXPECT_TRUE(SameRange(after, before, 0x0150, 0x0170));
        EXPECT_TRUE(SameRange(after, before, kReadEnd, kMemorySize));
        if (run.exitCode == 0) {
            EXPECT_TRUE(SameRange(after, encoded, 0x0100, 0x0150));
            EXPECT_TRUE(SameRange(after, encoded, 0x0170, kReadEnd));
        }
    }
}

// The radio hangs up in the middle of the transfer: the command notices at once.
TEST_F(CliFault, LineClosedMidTransferEndsTheCommandPromptly) {
    WriteBytes(File("source.bin"), RandomMemory(24));
    ASSERT_EQ(RunCli({"decode", File("source.bin"), "-o", File("data.dat")}).exitCode, 0);
    const struct {
        std::vector<std::string> command;
        int failureText;
    } cases[] = {
        {{"read", "-o", File("read.dat")}, 2006},
        {{"write", File("data.dat")}, 2007},
        {{"info"}, 2008},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command.front());
        SimProcess sim(UnpacedRadio(RandomMemory(25), {"--close-after", "10"}));
        std::vector<std::string> args = c.command;
        args.insert(args.begin() + 1, {"--port", sim.DevicePath()});
        const auto run = RunCli(args, 10s);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find(Text(c.failureText)), std::string::npos) << run.err;
        EXPECT_LT(run.elapsed, 3s);
    }
    EXPECT_FALSE(std::filesystem::exists(File("read.dat")));
}

} // namespace
} // namespace krv::test
