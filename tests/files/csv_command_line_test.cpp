// Channels out of a data file as CSV and back in, from the command line.
#include "command_line_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace krv::test {
namespace {

// The fixed header export-csv writes, ending in CR LF, which every expected CSV below starts with.
const std::string kHeader = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,"
                            "DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,"
                            "Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n";

TEST_F(CommandLineTest, CsvRowsGoIntoANewDataFileAndComeBackOut) {
    ExpectSuccess("new -o a.dat");
    folder.Write("in.csv", "# two good rows and one the band cannot hold\n"
                           "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,Power,Remark\n"
                           "3,\"GATE\",462.5625,,,Tone,88.5,1.0W,x\n"
                           "4,,500.0,,,,,5.0W,y\n"
                           "12,rpt,462.6500,+,5.0,,,5.0W,z\n");
    const RunResult imported = Run("import-csv a.dat in.csv -o b.dat");
    EXPECT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_NE(imported.err.find("unknown column \"Remark\""), std::string::npos) << imported.err;
    EXPECT_NE(imported.err.find("in.csv: line 4: frequency 500.000000 MHz lies outside the band"),
              std::string::npos)
        << imported.err;
    EXPECT_EQ(imported.out, "2 channels stored, 1 rows refused\n");

    ExpectSuccess("export-csv b.dat -o b.csv");
    // Export fills the columns the input left out (88.5 tones, DTCS 023 NN, NFM, 12.50 step),
    // raises 'rpt' to RPT, and writes frequencies with six decimals.
    EXPECT_EQ(folder.Read("b.csv"),
              kHeader +
                  "3,GATE,462.562500,,0.000000,Tone,88.5,88.5,023,NN,023,Tone->Tone,NFM,12.50,,"
                  "1.0W,,,,,\r\n"
                  "12,RPT,462.650000,+,5.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,12.50,,"
                  "5.0W,,,,,\r\n");
    // The file read back stores the same channels again.
    ExpectSuccess("import-csv b.dat b.csv -o c.dat");
    EXPECT_EQ(folder.Read("c.fre"), folder.Read("b.fre"));
    EXPECT_EQ(folder.Read("c.dat"), folder.Read("b.dat"));
}

TEST_F(CommandLineTest, AnImportWithNoGoodRowWritesNothing) {
    ExpectSuccess("new -o a.dat");
    // Location 201 is refused, which leaves the file with no good row.
    folder.Write("bad.csv", kHeader + "201,,462.5625,,,,,,,,,,,,,,,,,,\r\n");
    // 5 MiB of '#' must be refused as too large.
    folder.Write("big.csv", std::string(5 * 1024 * 1024, '#'));
    const struct {
        const char* args;
        const char* message;
    } cases[] = {
        {"import-csv a.dat bad.csv -o x.dat", "line 2: location \"201\""},
        {"import-csv a.dat bad.csv -o x.dat", "no row can be stored; nothing written"},
        {"import-csv a.dat missing.csv -o x.dat", "cannot read missing.csv"},
        {"import-csv a.dat big.csv -o x.dat", "too large"},
        {"import-csv a.dat bad.csv", "-o FILE"},
        {"export-csv missing.dat -o x.csv", "file error."},
    };
    for (const auto& c : cases) {
        const RunResult result = Run(c.args);
        EXPECT_EQ(result.exitCode, 1) << c.args;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << c.args << ":\n" << result.err;
        // Every case exits with 1 and leaves neither x.dat nor x.csv.
        EXPECT_FALSE(fs::exists(folder.Path() / "x.dat")) << c.args;
        EXPECT_FALSE(fs::exists(folder.Path() / "x.csv")) << c.args;
    }
}

} // namespace
} // namespace krv::test
