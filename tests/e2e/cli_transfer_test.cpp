// The command line's radio subcommands against the simulator: read, write, info, the password
// and the radio's identity, and the port itself.

#include "app/ordinary_user.h"
#include "e2e/cli_test_support.h"
#include "platform/posix/posix_serial_port.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace krv::test {
namespace {

using namespace std::chrono_literals;

using CliRadio = CliFolderTest;

// Copies the characters of text into memory starting at address, with no terminating zero; address
// plus the text's length must stay within memory.
void PutText(Bytes& memory, std::size_t address, std::string_view text) {
    std::copy(text.begin(), text.end(), memory.begin() + static_cast<std::ptrdiff_t>(address));
}

// Seed 1 fills the simulated radio; the read must succeed and print only message 2004 followed by
// a newline on standard output.
TEST_F(CliRadio, ReadSavesExactlyTheRadioMemory) {
    const Bytes memory = RandomMemory(1);
    SimProcess sim(UnpacedRadio(memory));
    const auto run = RunCli(
        {"read", "--port", sim.DevicePath(), "-o", File("read.dat"), "--image", File("read.bin")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, Text(2004) + "\n");

    const Bytes image = FileBytes(File("read.bin"));
    ASSERT_EQ(image.size(), kMemorySize);
    EXPECT_TRUE(SameRange(image, memory, kReadFirst, kReadEnd));
    // The data file holds what decoding that memory gives (bytes the link never moves keep the
    // image's fill, so the radio's own memory file would decode differently).
    ASSERT_EQ(RunCli({"decode", File("read.bin"), "-o", File("decoded.dat")}).exitCode, 0);
    // Comparing the .fre files as well means both files the read leaves beside its data file must
    // equal what decoding the saved image produces.
    EXPECT_EQ(FileBytes(File("read.dat")), FileBytes(File("decoded.dat")));
    EXPECT_EQ(FileBytes(File("read.fre")), FileBytes(File("decoded.fre")));
    EXPECT_FALSE(std::filesystem::exists(File("read.ted"))); // no tuning bytes outside factory mode
}

// In factory mode the first 16 bytes of the radio's memory are expected in a .ted file named after
// the -o data file.
TEST_F(CliRadio, FactoryReadKeepsTheTuningBytesBesideTheDataFile) {
    Bytes memory = RandomMemory(2);
    // Taken from the same memory the simulator starts with, so it is exactly the radio's 16 bytes
    // at 0x0000.
    const Bytes tuning(memory.begin(), memory.begin() + 16);
    SimProcess sim(UnpacedRadio(memory));
    const auto run =
        RunCli({"read", "--port", sim.DevicePath(), "--factory", "-o", File("read.dat")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(FileBytes(File("read.ted")), tuning);
}

// Seeds 3 and 4 give the data file's image and the radio's old memory different contents, so each
// range below shows which source it came from: 0x0100 to 0x0150 and 0x0170 to kReadEnd are
// written, while 0x0000 to 0x0100, 0x0150 to 0x0170 and everything from kReadEnd keep the old
// bytes.
TEST_F(CliRadio, WriteChangesOnlyTheWrittenRanges) {
    const auto [data, encoded] = DataFileWithImage(3);
    ASSERT_EQ(encoded.size(), kMemorySize);
    const Bytes before = RandomMemory(4);
    SimProcess sim(UnpacedRadio(before));
    const auto run = RunCli({"write", "--port", sim.DevicePath(), data});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, Text(2005) + "\n");
    // Stopped first, as the simulator saves its memory file when a session ends or it stops.
    sim.Stop();
    const Bytes after = sim.ReadMemory();
    ASSERT_EQ(after.size(), kMemorySize);
    EXPECT_TRUE(SameRange(after, before, 0x0000, 0x0100));
    EXPECT_TRUE(SameRange(after, encoded, 0x0100, 0x0150));
    EXPECT_TRUE(SameRange(after, before, 0x0150, 0x0170));
    EXPECT_TRUE(SameRange(after, encoded, 0x0170, kReadEnd));
    EXPECT_TRUE(SameRange(after, before, kReadEnd, kMemorySize));
}

// The program's tuning bytes run 0x00, 0x11 up to 0xFF and the radio's are all 0x5A, so the
// expected block shows that only bytes 2 to 13 are sent (0x22 through 0xDD) while bytes 0, 1, 14
// and 15 keep the radio's 0x5A.
TEST_F(CliRadio, FactoryWriteSendsTheProgramsTuningBytesAndKeepsTheRadiosOwn) {
    const auto [data, encoded] = DataFileWithImage(5);
    Bytes tuning(16);
    for (std::uint8_t i = 0; i < 16; ++i)
        tuning[i] = static_cast<std::uint8_t>(i * 0x11);
    // Written under the .ted name that the factory write is expected to pick up beside the data
    // file.
    WriteBytes(File("data.ted"), tuning);
    Bytes before = RandomMemory(6);
    std::fill_n(before.begin(), 16, 0x5A);
    SimProcess sim(UnpacedRadio(before));
    const auto run = RunCli({"write", "--port", sim.DevicePath(), "--factory", data});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    sim.Stop();
    const Bytes after = sim.ReadMemory();
    const Bytes expected{0x5A, 0x5A, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                         0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0x5A, 0x5A};
    EXPECT_EQ(Bytes(after.begin(), after.begin() + 16), expected);
    EXPECT_TRUE(SameRange(after, encoded, 0x0170, kReadEnd));
}

// The cases show that the match is case-sensitive ("AbC" against "abc" fails), that giving no
// password fails against a radio that has one, and that giving one fails against a radio without
// one.
TEST_F(CliRadio, PasswordMustMatchExactly) {
    const struct {
        const char* radio; // nullptr: no password
        std::string given;
        bool succeeds;
    } cases[] = {
        {"12", "12", true},    {"12", "", false},   {"12", "13", false},
        {"AbC", "abc", false}, {nullptr, "", true}, {nullptr, "99", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.radio ? c.radio : "(none)") + " / " + c.given);
        std::vector<std::string> simArgs;
        if (c.radio)
            simArgs = {"--password", c.radio};
        SimProcess sim(UnpacedRadio(RandomMemory(7), simArgs));
        // Removed before each case so the existence check below reflects only this run.
        std::filesystem::remove(File("read.dat"));
        std::vector<std::string> args{"read", "--port", sim.DevicePath(), "-o", File("read.dat")};
        // An empty given password means the option is left off the command line.
        if (!c.given.empty())
            args.insert(args.end(), {"--password", c.given});
        const auto run = RunCli(args);
        EXPECT_EQ(run.exitCode, c.succeeds ? 0 : 1) << run.err;
        EXPECT_EQ(std::filesystem::exists(File("read.dat")), c.succeeds);
        if (!c.succeeds) {
            // Every failed read reports message 2006, the same one the refused-radio test expects
            // for reads.
            EXPECT_NE(run.err.find(Text(2006)), std::string::npos) << run.err;
        }
    }
}

TEST_F(CliRadio, InfoPrintsTheEmbeddedInformation) {
    Bytes memory = RandomMemory(8);
    // Zeroing 0x10 to 0x100 first leaves every field the test does not fill empty, which is why
    // CustomerCode is expected with nothing after it.
    std::fill(memory.begin() + 0x10, memory.begin() + 0x100, 0x00);
    // These are the four bytes at 0x4C, the place where the simulator's --password option stores
    // its value.
    std::fill_n(memory.begin() + 0x4C, 4, 0xFF);
    // 0x31 is printed in decimal, so it shows up as "RadioBandCode: 49".
    memory[23] = 0x31;
    PutText(memory, 25, "A1");
    PutText(memory, 32, "202405170042");
    PutText(memory, 64, "05-1-E-1");
    PutText(memory, 96, "Dealer 7");
    PutText(memory, 160, "Cracked case");
    SimProcess sim(UnpacedRadio(memory));
    const auto run = RunCli({"info", "--port", sim.DevicePath()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const char* line :
         {"RadioBandCode: 49\n", "SalesAreaCode: A1\n", "SerialNumber: 202405170042\n",
          "BatchNumber: 05-1-E-1\n", "CustomerCode: \n", "DealerCode: Dealer 7\n",
          "RepairReason: Cracked case\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "in\n" << run.out;
}

// Model and version are checked on read, while band, killed and stunned are only expected to stop
// a write; each refusal must exit with 1, name its reason, add the read (2006) or write (2007)
// failure message and print nothing to standard output.
TEST_F(CliRadio, RadioThatIsNotTheRightOneIsRefused) {
    const auto [data, encoded] = DataFileWithImage(9);
    const struct {
        std::vector<std::string> simArgs;
        bool write;
        std::string message;
    } cases[] = {
        {{"--model", "KRV661"}, false, "Radio is KRV661"},
        {{"--version", "V101"}, false, "Version is wrong."},
        {{"--band", "0x30"}, true, "Frequencys is wrong!"},
        {{"--killed"}, true, "Radio is killed,can't be written!"},
        {{"--stunned"}, true, "Radio is fainted,can't be written!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        SimProcess sim(UnpacedRadio(RandomMemory(10), c.simArgs));
        const auto run = c.write
                             ? RunCli({"write", "--port", sim.DevicePath(), data})
                             : RunCli({"read", "--port", sim.DevicePath(), "-o", File("read.dat")});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(Text(c.write ? 2007 : 2006)), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
    // None of the refused reads may leave a data file behind.
    EXPECT_FALSE(std::filesystem::exists(File("read.dat")));
}

TEST_F(CliRadio, PortThatCannotBeUsedIsReported) {
    SimProcess sim(UnpacedRadio(RandomMemory(11)));
    // Opening the simulator's device first makes it busy for the program run below.
    PosixSerialPort holder; // another program has the port
    ASSERT_TRUE(holder.Open(0, sim.DevicePath())) << holder.LastError();
    const struct {
        std::string port;
        std::string message;
        std::string detail;
    } cases[] = {
        {sim.DevicePath(), "The serial port " + sim.DevicePath() + " is in use by another program.",
         sim.DevicePath() + ": in use by another program"},
        {File("no-such-device"), Text(2002), "No such file"},
        {"COM9999", Text(2002), "COM9999 is not a serial port"},
        {File("not-a-terminal"), Text(2002), "not a serial port"},
    };
    // Created before the loop so the last case meets an ordinary file rather than a missing path;
    // the table only holds its name.
    WriteBytes(File("not-a-terminal"), {1, 2, 3});
    // Each case needs both the user-facing message and the underlying detail in standard error.
    for (const auto& c : cases) {
        const auto run = RunCli({"read", "--port", c.port, "-o", File("read.dat")});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.detail), std::string::npos) << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists(File("read.dat")));
}

// A user without the rights to the port is told so, and how to get them.
TEST_F(CliRadio, PortThisUserMayNotOpenSaysHowToGetTheRights) {
    SimProcess sim(UnpacedRadio(RandomMemory(12)));
    // Mode 0 clears every permission bit on the device, so opening it is expected to fail with
    // permission denied.
    ASSERT_EQ(chmod(sim.DevicePath().c_str(), 0), 0);
    const std::string output = File("read.dat");
    AsOrdinaryUser([&] {
        const auto run = RunCli({"read", "--port", sim.DevicePath(), "-o", output});
        EXPECT_EQ(run.exitCode, 1);
        for (const std::string& part :
             {"The serial port " + sim.DevicePath() + " cannot be opened: permission denied",
              std::string("sudo adduser $USER dialout"), std::string("Permission denied")})
            EXPECT_NE(run.err.find(part), std::string::npos) << run.err;
    });
    // The output file must not appear when the port could not be opened.
    EXPECT_FALSE(std::filesystem::exists(output));
}

// The cases cover a missing --port, a missing -o, a password over four characters, a write without
// its data file, and options the command does not take.
TEST_F(CliRadio, BadArgumentsAreRefusedBeforeThePortIsTouched) {
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"read", "-o", "x.dat"}, "--port DEVICE"},
        {{"read", "--port", "/dev/null"}, "-o FILE"},
        {{"info", "--port", "/dev/null", "--password", "12345"}, "at most 4 characters"},
        {{"write", "--port", "/dev/null"}, "expected 1 file"},
        {{"write", "--port", "/dev/null", "--baud", "9600", "x.dat"}, "unknown option --baud"},
        {{"read", "--port", "/dev/null", "--no-verify", "-o", "x.dat"},
         "unknown option --no-verify"},
    };
    for (const auto& c : cases) {
        const auto run = RunCli(c.args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    // A data file that cannot be opened stops the write before any port is opened.
    const auto missing = RunCli({"write", "--port", File("no-such-device"), File("none.dat")});
    EXPECT_EQ(missing.exitCode, 1);
    // The absence of message 2002, the port-open failure, shows that the missing data file stopped
    // the write first.
    EXPECT_EQ(missing.err.find(Text(2002)), std::string::npos) << missing.err;
    for (const char* command : {"read", "write", "info"}) {
        const auto help = RunCli({command, "--help"});
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_NE(help.out.find("--port DEVICE"), std::string::npos) << help.out;
    }
    // Since --no-verify is in write's help, its rejection for read above is per command.
    EXPECT_NE(RunCli({"write", "--help"}).out.find("--no-verify"), std::string::npos);
}

} // namespace
} // namespace krv::test
