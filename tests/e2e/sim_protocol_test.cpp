// The radio simulator on its pseudo-terminal, driven frame by frame as the program would.

#include "e2e/support/pty_port.h"
#include "e2e/support/sim_process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace krv::test {
namespace {

using namespace std::chrono_literals;

// These are the fixed frames of the link; the tests compare replies against them byte for byte.
const Bytes kWakeup{0x50, 0x52, 0x4F, 0x47, 0x52, 0x41, 0x4D};
const Bytes kFactoryWakeup{0x64, 0x68, 0x02, 0x48, 0x8D, 0x04, 0x23};
const Bytes kWakeupAck{0x51, 0x58, 0x06};
const Bytes kIdentRequest{0x02};
const Bytes kEnd{0x45, 0x4E, 0x44};
const Bytes kAck{0x06};
const Bytes kResend{0x0A};
// 16384 is 0x4000, so the last 16-byte block starts at 0x3FF0, an address the read test asks for.
constexpr std::size_t kMemorySize = 16384;

// A memory where every byte tells its address apart, with the zero block at 0x0010 of the
// protocol's own example and recognisable tuning bytes at 0x0000.
Bytes PatternMemory() {
    Bytes memory(kMemorySize);
    for (std::size_t i = 0; i < memory.size(); ++i)
        memory[i] = static_cast<std::uint8_t>(i * 31 + 7);
    std::fill_n(memory.begin() + 0x10, 16, 0x00);
    // The tuning bytes at 0x00 to 0x0F do not overlap the zero block at 0x10 to 0x1F, so both
    // survive.
    for (std::uint8_t i = 0; i < 16; ++i)
        memory[i] = static_cast<std::uint8_t>(0xA0 + i);
    return memory;
}

// from plus count must not exceed the size of bytes.
Bytes Slice(const Bytes& bytes, std::size_t from, std::size_t count) {
    return Bytes(bytes.begin() + from, bytes.begin() + from + count);
}

// A radio woken up on its line.
struct AwakeRadio {
    // sim is declared before port, so the simulator exists before the port opens its device, and
    // on destruction the port is closed before the simulator goes away.
    explicit AwakeRadio(SimLaunch launch)
        : sim(launch)
        , port(sim.DevicePath()) {
        EXPECT_EQ(port.Exchange(kWakeup, 3), kWakeupAck);
    }
    SimProcess sim;
    PtyPort port;
};

// --baud 0 is put ahead of the caller's arguments; every launch starts from PatternMemory, and log
// decides whether a log is kept for ReadLog.
SimLaunch Unpaced(std::vector<std::string> args = {}, bool log = false) {
    args.insert(args.begin(), {"--baud", "0"});
    return {args, PatternMemory(), log};
}

// In every case the 16-byte identity block has a leading byte, seven model characters padded with
// zeros, a band byte (49 by default), four version characters padded with zeros, an options byte
// (0xE0 by default), a status byte and a final 0x06. The status cases give 0x01 for --killed alone
// and 0x03 for --stunned with --killed. The last case also shows that the --options=16 form is
// accepted and read as decimal 0x10.
TEST(SimProtocol, IdentificationReportsModelBandVersionOptionsAndStatus) {
    const struct {
        std::vector<std::string> args;
        Bytes block;
    } cases[] = {
        {{}, {0x49, 'K', 'R', 'V', '6', '6', '0', 0x00, 49, 'V', '1', '0', '0', 0xE0, 0x00, 0x06}},
        {{"--options", "0"},
         {0x49, 'K', 'R', 'V', '6', '6', '0', 0x00, 49, 'V', '1', '0', '0', 0x00, 0x00, 0x06}},
        {{"--model", "KRV6601", "--band", "0x3A", "--version", "V1", "--options", "0xE0",
          "--killed"},
         {0x49, 'K', 'R', 'V', '6', '6', '0', '1', 0x3A, 'V', '1', 0, 0, 0xE0, 0x01, 0x06}},
        {{"--options=16", "--stunned", "--killed"},
         {0x49, 'K', 'R', 'V', '6', '6', '0', 0x00, 49, 'V', '1', '0', '0', 0x10, 0x03, 0x06}},
    };
    for (const auto& c : cases) {
        // A fresh simulator and wake-up for each case, so no identity carries over.
        AwakeRadio radio(Unpaced(c.args));
        EXPECT_EQ(radio.port.Exchange(kIdentRequest, 16), c.block)
            << testing::PrintToString(c.args);
    }
}

TEST(SimProtocol, ReadRequestIsAnsweredWithTheMemoryInADataFrame) {
    AwakeRadio radio(Unpaced());
    // Sixteen 00 bytes at 0x0010 come with the checksum 20.
    Bytes expected{0x57, 0x00, 0x10, 0x10};
    expected.insert(expected.end(), 16, 0x00);
    // 0x20 is the low byte of the sum of the address bytes 0x00 and 0x10, the length 0x10 and
    // sixteen zeros; the leading 0x57 is not counted.
    expected.insert(expected.end(), {0x20, 0x06});
    EXPECT_EQ(radio.port.Exchange(ReadRequestFrame(0x0010, 16), 22), expected);

    const Bytes memory = PatternMemory();
    // These addresses reach the start, the middle and the last block of memory, since 0x3FF0 plus
    // 16 is 0x4000.
    for (std::uint16_t address : {0x0040, 0x23E0, 0x3FF0}) {
        EXPECT_EQ(radio.port.Exchange(ReadRequestFrame(address, 16), 22),
                  DataFrame(address, Slice(memory, address, 16)))
            << address;
    }
    // The test data block at 0x0000 is readable too.
    EXPECT_EQ(radio.port.Exchange(ReadRequestFrame(0x0000, 16), 22),
              DataFrame(0x0000, Slice(memory, 0, 16)));
}

TEST(SimProtocol, WrittenBlocksAreAcknowledgedAndSavedWhenTheSessionEnds) {
    AwakeRadio radio(Unpaced());
    const Bytes ones(16, 0xFF);
    Bytes frame = DataFrame(0x0100, ones);
    // Index 20 is the checksum after four header bytes and 16 data bytes: 0x01 + 0x00 + 0x10 + 16
    // × 0xFF = 0x1001, whose low byte is 0x01.
    EXPECT_EQ(frame[20], 0x01); // sixteen FF bytes at 0x0100 sum to 01
    EXPECT_EQ(radio.port.Exchange(frame, 1), kAck);
    EXPECT_EQ(radio.port.Exchange(ReadRequestFrame(0x0100, 16), 22), DataFrame(0x0100, ones));
    // The written block can be read back at once, but the memory file stays unchanged until END.
    EXPECT_EQ(radio.sim.ReadMemory(), PatternMemory()) << "saved before the session ended";

    EXPECT_EQ(radio.port.Exchange(kEnd, 1), kAck);
    Bytes expected = PatternMemory();
    std::fill_n(expected.begin() + 0x0100, 16, 0xFF);
    EXPECT_EQ(radio.sim.ReadMemory(), expected);
}

TEST(SimProtocol, DamagedDataFramesAreAnsweredWithResendAndNotStored) {
    AwakeRadio radio(Unpaced());
    const Bytes data(16, 0x55);
    Bytes badChecksum = DataFrame(0x0200, data);
    // One case flips a checksum bit, the other replaces the final 0x06 with 0x07; both must get a
    // resend.
    badChecksum[20] ^= 0x01;
    Bytes badTail = DataFrame(0x0200, data);
    badTail.back() = 0x07;
    for (const Bytes& frame : {badChecksum, badTail})
        EXPECT_EQ(radio.port.Exchange(frame, 1), kResend);
    EXPECT_EQ(radio.port.Exchange(ReadRequestFrame(0x0200, 16), 22),
              DataFrame(0x0200, Slice(PatternMemory(), 0x0200, 16)));
    EXPECT_EQ(radio.port.Exchange(kEnd, 1), kAck);
    // Even after END the file matches the pattern, so neither damaged frame was stored.
    EXPECT_EQ(radio.sim.ReadMemory(), PatternMemory());
}

TEST(SimProtocol, SleepingRadioAnswersOnlyWakeupsAndEnd) {
    SimProcess sim(Unpaced());
    PtyPort port(sim.DevicePath());
    // Before a wake-up the requests get nothing within 300 ms, yet END is still acknowledged.
    EXPECT_TRUE(port.Exchange(ReadRequestFrame(0x0010, 16), 22, 300ms).empty());
    EXPECT_TRUE(port.Exchange(kIdentRequest, 16, 300ms).empty());
    EXPECT_EQ(port.Exchange(kEnd, 1), kAck);
    // A woken radio goes back to sleep with END.
    EXPECT_EQ(port.Exchange(kWakeup, 3), kWakeupAck);
    EXPECT_EQ(port.Exchange(kEnd, 1), kAck);
    EXPECT_TRUE(port.Exchange(kIdentRequest, 16, 300ms).empty());
}

TEST(SimProtocol, FactoryWakeupOpensTheTestDataBlockForWriting) {
    SimProcess sim(Unpaced());
    PtyPort port(sim.DevicePath());
    // The factory wake-up on its own, with no ordinary wake-up first, is enough for the write to
    // 0x0000 below to be acknowledged and stored.
    EXPECT_EQ(port.Exchange(kFactoryWakeup, 3), kWakeupAck);
    Bytes tuning{0x5A, 0x5A, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0x5A, 0x5A};
    EXPECT_EQ(port.Exchange(DataFrame(0x0000, tuning), 1), kAck);
    EXPECT_EQ(port.Exchange(ReadRequestFrame(0x0000, 16), 22), DataFrame(0x0000, tuning));
    EXPECT_EQ(port.Exchange(kEnd, 1), kAck);
    EXPECT_EQ(Slice(sim.ReadMemory(), 0, 16), tuning);
}

TEST(SimProtocol, PasswordOptionFillsThePasswordBytes) {
    const struct {
        const char* password;
        Bytes stored;
    } cases[] = {{"AB", {'A', 'B', 0, 0}}, {"1234", {'1', '2', '3', '4'}}, {"", {0, 0, 0, 0}}};
    for (const auto& c : cases) {
        AwakeRadio radio(Unpaced({"--password", c.password}));
        const Bytes reply = radio.port.Exchange(ReadRequestFrame(0x0040, 16), 22);
        ASSERT_EQ(reply.size(), 22u) << c.password;
        // The reply's first four bytes are header, so data bytes 12 to 15 are addresses 0x4C to
        // 0x4F; a shorter password is padded with zeros, and an empty one leaves four zeros.
        EXPECT_EQ(Slice(reply, 4 + 12, 4), c.stored) << c.password;
    }
}

TEST(SimProtocol, MissingMemoryFileIsCreatedBlankOrWithDemoChannels) {
    const struct {
        std::vector<std::string> args;
        std::uint8_t occupancy; // bit clear: channel in use
        Bytes firstName;
    } cases[] = {
        {{}, 0xFF, Bytes(7, 0x00)},
        {{"--demo"}, 0xC0, {'S', 'I', 'T', 'E', ' ', 'A', ' '}},
    };
    for (const auto& c : cases) {
        // With no memory given, the simulator has to create its file, which is read here without
        // stopping it first.
        SimProcess sim({c.args, std::nullopt, false});
        const Bytes memory = sim.ReadMemory();
        ASSERT_EQ(memory.size(), kMemorySize);
        // By the field's rule, 0xFF has no bit clear and so no channel in use, while 0xC0 has six
        // of its eight bits clear.
        EXPECT_EQ(memory[0x0100], c.occupancy);
        EXPECT_EQ(memory[0x0120], c.occupancy) << "channels in use are scanned";
        EXPECT_EQ(Slice(memory, 0x2000 + 19, 7), c.firstName);
        EXPECT_EQ(memory[0x03F0], 0xFF);
        EXPECT_EQ(memory[0x0380], 0xFF);
    }
}

TEST(SimProtocol, MemoryFileOfTheWrongSizeIsRefusedAndLeftAlone) {
    const std::filesystem::path file =
        testing::TempDir() + "krv-sim-short-memory-" + std::to_string(getpid()) + ".bin";
    const std::string contents(100, 'x');
    std::ofstream(file, std::ios::binary) << contents;
    std::string output;
    // A bad memory file ends with exit code 1, unlike bad options, which end with 2 in the options
    // test.
    EXPECT_EQ(RunSimToExit({"--memory", file.string()}, &output), 1);
    EXPECT_NE(output.find("holds 100 bytes"), std::string::npos) << output;
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), contents);
    std::filesystem::remove(file);
}

TEST(SimProtocol, StopSavesTheMemoryAndRemovesTheLink) {
    SimLaunch launch = Unpaced();
    // This simulator supplies only the folder where the second one's link is made.
    SimProcess sim(launch);
    const std::filesystem::path link = sim.Folder() / "ttyKRV";
    {
        SimProcess linked({{"--baud", "0", "--link", link.string()}, PatternMemory(), false});
        ASSERT_TRUE(std::filesystem::is_symlink(link));
        EXPECT_EQ(std::filesystem::read_symlink(link), linked.DevicePath());
        PtyPort port(link.string());
        EXPECT_EQ(port.Exchange(kWakeup, 3), kWakeupAck);
        EXPECT_EQ(port.Exchange(DataFrame(0x0300, Bytes(16, 0x33)), 1), kAck);
        // No END was sent, so the 0x33 block checked below is on file because Stop saved it.
        EXPECT_EQ(linked.Stop(), 0);
        // symlink_status looks at the link itself, so even a dangling link would count as still
        // existing.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(link)));
        EXPECT_EQ(Slice(linked.ReadMemory(), 0x0300, 16), Bytes(16, 0x33));
    }
}

TEST(SimProtocol, OptionsAreCheckedAndDocumented) {
    std::string help;
    EXPECT_EQ(RunSimToExit({"--help"}, &help), 0);
    for (const char* option : {"--memory",
                               "--demo",
                               "--link",
                               "--model",
                               "--band",
                               "--version",
                               "--options",
                               "--killed",
                               "--stunned",
                               "--password",
                               "--baud",
                               "--turnaround",
                               "--seed",
                               "--drop-reply",
                               "--bad-checksum",
                               "--delivery",
                               "--leading-garbage",
                               "--trailing-garbage",
                               "--duplicate-reply",
                               "--fault",
                               "--nak-writes",
                               "--late-reply",
                               "--silent-after",
                               "--close-after",
                               "--log"})
        EXPECT_NE(help.find(option), std::string::npos) << option;

    // Among the bad values are a band past one byte, an eight-character model (the identity holds
    // seven), a password and a version over four characters, --seed with no value, --demo given a
    // value and a negative count.
    const std::vector<std::vector<std::string>> bad{{"--baud", "fast"},
                                                    {"--band", "256"},
                                                    {"--drop-reply", "1.5"},
                                                    {"--model", "KRV66000"},
                                                    {"--password", "12345"},
                                                    {"--version", "V1000"},
                                                    {"--seed"},
                                                    {"--no-such-option"},
                                                    {"--demo=1"},
                                                    {"--delivery", "sideways"},
                                                    {"--fault", "explode@data"},
                                                    {"--fault", "late=5@data:0x10000"},
                                                    {"--silent-after", "-1"}};
    for (const auto& args : bad)
        EXPECT_EQ(RunSimToExit(args), 2) << testing::PrintToString(args);
}

TEST(SimProtocol, StrayBytesAndFramesInPiecesAreTakenApart) {
    AwakeRadio radio(Unpaced());
    // Line noise, including a false start of a wake-up, before the real frame.
    Bytes noisy{0xAA, 0x50, 0x52, 0x58, 0x00};
    noisy.insert(noisy.end(), kIdentRequest.begin(), kIdentRequest.end());
    EXPECT_EQ(radio.port.Exchange(noisy, 16).size(), 16u);

    const Bytes frame = DataFrame(0x0400, Bytes(16, 0x44));
    radio.port.Send(Slice(frame, 0, 10));
    // The frame goes out as 10 bytes and then 12, and it is acknowledged once, after the second
    // part.
    EXPECT_EQ(radio.port.Exchange(Slice(frame, 10, frame.size() - 10), 1), kAck);

    // Two frames in one write get two replies.
    Bytes twoRequests = ReadRequestFrame(0x0400, 16);
    const Bytes second = ReadRequestFrame(0x0410, 16);
    twoRequests.insert(twoRequests.end(), second.begin(), second.end());
    // 44 bytes is two 22-byte replies; the first carries the 0x44 bytes written just above.
    const Bytes replies = radio.port.Exchange(twoRequests, 44);
    ASSERT_EQ(replies.size(), 44u);
    EXPECT_EQ(Slice(replies, 0, 22), DataFrame(0x0400, Bytes(16, 0x44)));
    EXPECT_EQ(Slice(replies, 22, 22), DataFrame(0x0410, Slice(PatternMemory(), 0x0410, 16)));
}

// Wakes the radio and sends a run of read requests; describes each reply as the program would
// see it. The wake-up's own reply may carry a fault, so it is only waited for.
std::vector<std::string> ObserveReplies(const std::string& device, int requests) {
    PtyPort port(device);
    // Asking for one byte more than the three-byte acknowledge lets a stray byte after it be taken
    // here instead of mixing into the first reply.
    port.Exchange(kWakeup, 4, 300ms);
    std::vector<std::string> seen;
    for (int i = 0; i < requests; ++i) {
        // Consecutive blocks from 0x0100, so twelve requests reach 0x01B0.
        const auto address = static_cast<std::uint16_t>(0x0100 + 16 * i);
        const Bytes reply = port.Exchange(ReadRequestFrame(address, 16), 22, 300ms);
        const Bytes extra = port.Receive(1, 20ms); // a stray byte leaves with its reply
        const Bytes good = DataFrame(address, Slice(PatternMemory(), address, 16));
        // An empty reply is "none", an exact match is "ok" and anything else is "bad"; a byte
        // arriving within 20 ms afterwards adds "+garbage".
        std::string kind = reply.empty() ? "none" : reply == good ? "ok" : "bad";
        seen.push_back(extra.empty() ? kind : kind + "+garbage");
    }
    return seen;
}

TEST(SimProtocol, SameSeedGivesTheSameFaults) {
    const std::vector<std::string> faults{"--seed",         "1",   "--drop-reply",       "0.15",
                                          "--bad-checksum", "0.3", "--trailing-garbage", "0.3"};
    std::vector<std::vector<std::string>> runs;
    std::vector<std::string> logs;
    for (int run = 0; run < 2; ++run) {
        SimProcess sim(Unpaced(faults, true));
        runs.push_back(ObserveReplies(sim.DevicePath(), 12));
        // Stopped before ReadLog, and a fresh simulator with the same seed is used for the second
        // run.
        sim.Stop();
        logs.push_back(sim.ReadLog());
    }
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_EQ(logs[0], logs[1]);
    // The seed gives a mix: clean replies and each fault at least once.
    const std::string seen = testing::PrintToString(runs[0]);
    // PrintToString puts each string in quotes, so the leading quote matches an element's start,
    // and "ok" also matches "ok+garbage".
    for (const char* kind : {"\"none", "\"ok", "\"bad", "+garbage"})
        EXPECT_NE(seen.find(kind), std::string::npos) << kind << " never seen in " << seen;
}

TEST(SimProtocol, RefusedWritesAreNotStored) {
    AwakeRadio radio(Unpaced({"--nak-writes", "1"}));
    // At a rate of 1 the write is refused with a resend, and the read below still returns the
    // pattern.
    EXPECT_EQ(radio.port.Exchange(DataFrame(0x0500, Bytes(16, 0x99)), 1), kResend);
    EXPECT_EQ(radio.port.Exchange(ReadRequestFrame(0x0500, 16), 22),
              DataFrame(0x0500, Slice(PatternMemory(), 0x0500, 16)));
}

TEST(SimProtocol, SilentRadioStopsAnsweringAndClosingRadioHangsUp) {
    {
        // The wake-up counts as the first of the two answered frames, so one identity request gets
        // its reply and the next gets silence while the line stays open.
        AwakeRadio radio(Unpaced({"--silent-after", "2"}));
        EXPECT_EQ(radio.port.Exchange(kIdentRequest, 16).size(), 16u);
        EXPECT_TRUE(radio.port.Exchange(kIdentRequest, 16, 300ms).empty());
        EXPECT_FALSE(radio.port.HungUp());
    }
    {
        // Only the wake-up is answered; the simulator then hangs up and exits with 0.
        AwakeRadio radio(Unpaced({"--close-after", "1"}));
        EXPECT_TRUE(radio.port.Exchange(kIdentRequest, 16).empty());
        EXPECT_TRUE(radio.port.HungUp());
        EXPECT_EQ(radio.sim.WaitForExit(10s), 0);
    }
}

TEST(SimProtocol, SplitRepliesStillArriveWhole) {
    AwakeRadio radio(Unpaced({"--delivery", "random"}));
    // However the reply is split, Exchange gathers all 22 bytes.
    EXPECT_EQ(radio.port.Exchange(ReadRequestFrame(0x0600, 16), 22),
              DataFrame(0x0600, Slice(PatternMemory(), 0x0600, 16)));
}

// Only lower bounds: the simulator must never be faster than the line, but a busy machine may
// make it slower.
TEST(SimProtocol, RepliesKeepTheLinePaceTurnaroundAndLateness) {
    const struct {
        std::vector<std::string> args;
        std::chrono::milliseconds atLeast;
    } cases[] = {
        // 7 + 3 bytes, then 4 + 22 bytes at 1200 baud (8.3 ms a byte).
        {{"--baud", "1200"}, 290ms},
        {{"--baud", "0", "--turnaround", "150"}, 300ms},
        {{"--baud", "0", "--late-reply", "1"}, 600ms},
    };
    for (const auto& c : cases) {
        SimProcess sim({c.args, PatternMemory(), false});
        PtyPort port(sim.DevicePath());
        const auto start = std::chrono::steady_clock::now();
        // The 5-second timeouts leave room for the slow 1200-baud line.
        EXPECT_EQ(port.Exchange(kWakeup, 3, 5s), kWakeupAck);
        EXPECT_EQ(port.Exchange(ReadRequestFrame(0x0010, 16), 22, 5s).size(), 22u);
        EXPECT_GE(std::chrono::steady_clock::now() - start, c.atLeast)
            << testing::PrintToString(c.args);
    }
}

} // namespace
} // namespace krv::test
