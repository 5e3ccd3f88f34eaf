// The production station's commands: the automatic test export and a look at tuning bytes.

#include "e2e/cli_test_support.h"

#include <gtest/gtest.h>

#include <sstream>

namespace krv::test {
namespace {

using CliFactory = CliFolderTest;

// Splits the exported file at line feeds and expects each line to end in a carriage return, which
// it strips. A line without one fails the test, naming the index of that line.
std::vector<std::string> Lines(const std::vector<std::uint8_t>& file) {
    std::vector<std::string> lines;
    std::istringstream in(std::string(file.begin(), file.end()));
    for (std::string line; std::getline(in, line);) {
        EXPECT_TRUE(!line.empty() && line.back() == '\r') << lines.size();
        line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Runs the export twice, once with the default sections and once with six named sections, and
// keeps each run's count of block marks so the two can be compared.
TEST_F(CliFactory, ExportEpmWritesTheSheetTheMarksAndTheEncodedImage) {
    const auto [data, image] = DataFileWithImage(17);
    std::vector<int> markCounts;
    for (const char* sections : {"", "option,dtmf,2tone,5tone,alert,book"}) {
        SCOPED_TRACE(sections);
        std::vector<std::string> args{"export-epm", data, "-o", File("line.EPM")};
        if (*sections)
            args.insert(args.end(), {"--sections", sections});
        const auto run = RunCli(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "");

        const std::vector<std::string> lines = Lines(FileBytes(File("line.EPM")));
        ASSERT_FALSE(lines.empty());
        // std::stoi reads only the leading number, so the next check confirms the whole header is
        // that row count followed by ",9".
        const int rows = std::stoi(lines[0]);
        EXPECT_EQ(lines[0], std::to_string(rows) + ",9");
        // Layout: the header, 9 lines per sheet row, 1024 block-mark lines, then one line per
        // memory byte. For example, 10 rows give 1 + 90 + 1024 + 16384 = 17499 lines.
        ASSERT_EQ(lines.size(), 1 + 9 * rows + 1024 + kMemorySize);
        int marks = 0;
        // Counts only the mark lines that read exactly "1".
        for (int block = 0; block < 1024; ++block)
            marks += lines[1 + 9 * rows + block] == "1" ? 1 : 0;
        markCounts.push_back(marks);
        // Each memory byte appears as a decimal number and must equal the byte of the image
        // encoded from the same data file.
        for (std::size_t address = 0; address < kMemorySize; ++address)
            ASSERT_EQ(lines[1 + 9 * rows + 1024 + address], std::to_string(image[address]))
                << address;
    }
    // Asking for more sections must mark more blocks than the default export does.
    EXPECT_GE(markCounts[0], 4); // at least the channel bitmaps
    EXPECT_GT(markCounts[1], markCounts[0]);
}

// Every failure must exit with 1, print nothing on standard output and leave no x.EPM behind.
TEST_F(CliFactory, ExportEpmFailuresSayWhyAndWriteNothing) {
    const auto [data, image] = DataFileWithImage(3);
    const struct {
        const char* what;
        std::vector<std::string> args;
        const char* message; // the start of standard error
    } cases[] = {
        {"unknown section",
         {"export-epm", data, "-o", File("x.EPM"), "--sections", "option,scan"},
         "krv660 export-epm: unknown section \"scan\""},
        {"no output", {"export-epm", data}, "krv660 export-epm: the output file (-o FILE)"},
        {"no data file", {"export-epm", File("none.dat"), "-o", File("x.EPM")}, "file error."},
        {"output folder missing",
         {"export-epm", data, "-o", File("no/x.EPM")},
         "krv660 export-epm: cannot write "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto run = RunCli(c.args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, "");
        // rfind with position 0 succeeds only when standard error starts with the expected
        // message.
        EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;
        EXPECT_FALSE(std::filesystem::exists(File("x.EPM")));
    }
}

TEST_F(CliFactory, TestDataShowsTheBytesWithTheirLabels) {
    // Writes 17 bytes, yet the expected output lists only indices 0 to 15, so a file longer than
    // 16 bytes is accepted and shows just its first 16.
    WriteBytes(File("radio.ted"), {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA,
                                   0xBB, 0xCC, 0xDD, 0xEE, 0xFF, 0x12});
    const auto run = RunCli({"test-data", File("radio.ted")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Each line holds the index right-aligned in two columns, two spaces and the byte in
    // upper-case hex. Only indices 2 to 14 carry a label.
    EXPECT_EQ(run.out, " 0  00\n"
                       " 1  11\n"
                       " 2  22  Frequency Adjust\n"
                       " 3  33  Higher Power\n"
                       " 4  44  High Power\n"
                       " 5  55  Middle Power\n"
                       " 6  66  Low Power\n"
                       " 7  77  Offset frequency of 25K\n"
                       " 8  88  Offset frequency of 20K\n"
                       " 9  99  Offset frequency of 12.5K\n"
                       "10  AA  Microphone Sensitivity\n"
                       "11  BB  CTCSS\n"
                       "12  CC  DCS\n"
                       "13  DD  SQL\n"
                       "14  EE  RSSI\n"
                       "15  FF\n");
}

// Covers a file of only 3 bytes, a file that does not exist and the test folder itself.
TEST_F(CliFactory, TestDataRefusesWhatIsNoTestDataFile) {
    WriteBytes(File("short.ted"), {1, 2, 3});
    const struct {
        std::string file;
        std::string message;
    } cases[] = {
        {File("short.ted"), "krv660 test-data: " + File("short.ted") +
                                " is not a test data file: it holds 3 "
                                "bytes, not 16\n"},
        {File("none.ted"), "krv660 test-data: cannot read " + File("none.ted") + "\n"},
        {folder.string(), "krv660 test-data: cannot read " + folder.string() + "\n"},
    };
    for (const auto& c : cases) {
        const auto run = RunCli({"test-data", c.file});
        EXPECT_EQ(run.exitCode, 1) << c.file;
        EXPECT_EQ(run.out, "") << c.file;
        EXPECT_EQ(run.err, c.message);
    }
}

} // namespace
} // namespace krv::test
