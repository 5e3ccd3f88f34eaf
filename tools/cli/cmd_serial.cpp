// The radio subcommands: read, write and the embedded information, over a serial port.
#include "app/atomic_file.h"
#include "cli_command.h"
#include "cli_session.h"
#include "codeplug/bulk_codec.h"
#include "editing/codeplug_compare.h"
#include "files/data_file.h"
#include "link/link_data_model.h"
#include "serial_link.h"
#include "serial_options.h"

#include <cctype>
#include <iostream>
#include <memory>
#include <sstream>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace krv {

namespace {

int RunRead(CliSession& session, std::span<const std::string> args);
int RunWrite(CliSession& session, std::span<const std::string> args);
int RunInfo(CliSession& session, std::span<const std::string> args);
int RunVerify(CliSession& session, std::span<const std::string> args);

// Each table entry gives the name, the one-line summary, the full usage text and the function that
// runs it; registration happens at the bottom of the file.
const CliCommand kReadCommand{
    "read", "reads the whole radio into a data file",
    "usage: krv660 read --port DEVICE [--password PW] [--factory] -o FILE.dat [--image IMAGE.bin]\n"
    "  Reads the radio's memory and saves it as a data file with its channel file (FILE.fre);\n"
    "  with --factory also the radio's tuning bytes, into FILE.ted. --image also keeps the\n"
    "  16,384-byte memory image exactly as it was read. DEVICE is a device path (/dev/ttyUSB0)\n"
    "  or a port name (COM33). PW is the radio's password, if it has one.\n",
    RunRead};
const CliCommand kWriteCommand{
    "write", "writes a data file into the radio",
    "usage: krv660 write --port DEVICE [--password PW] [--factory] [--no-verify] FILE.dat\n"
    "  Writes the data file and its channel file into the radio; with --factory the tuning\n"
    "  bytes of FILE.ted go first. DEVICE is a device path (/dev/ttyUSB0) or a port name\n"
    "  (COM33). PW is the radio's password, if it has one. The radio's acknowledges carry no\n"
    "  block number, so the write is read back and compared before it counts as done;\n"
    "  --no-verify reads it back only when something went wrong on the way.\n",
    RunWrite};
const CliCommand kInfoCommand{
    "info", "shows the information the radio carries about itself",
    "usage: krv660 info --port DEVICE [--password PW]\n"
    "  Reads the radio's embedded information (serial number, dates, dealer, ...) and prints\n"
    "  it one \"Name: value\" per line.\n",
    RunInfo};
const CliCommand kVerifyCommand{
    "verify", "shows what differs between a data file and the radio",
    "usage: krv660 verify --port DEVICE [--password PW] FILE.dat\n"
    "  Reads the radio and prints every field where it differs from the data file, in the\n"
    "  memory a write would send: what writing FILE.dat would change. Exits with 0 when the\n"
    "  radio holds exactly this data, 1 when it differs or cannot be read.\n",
    RunVerify};

// Runs one command of the link on the session's data; true on success. After a read the
// session's image holds the memory exactly as the radio sent it. The success text goes to `out`.
bool RunOnRadio(CliSession& session, const SerialOptions& options, bool (LinkSession::*command)(),
                std::ostream& out = std::cout) {
    // The options go into session.app first, because the link objects below are built on that same
    // state.
    ApplySerialOptions(options, session.app);
    LinkDataModel data(session.Context(), ReadImage::AsReceived);
    // The progress bar is drawn only when standard error is a terminal, so output redirected to a
    // file gets no carriage-return bar lines.
    TerminalLinkUser user(session.app, out, std::cerr, isatty(STDERR_FILENO) == 1);
    SerialLink link(session.app, session.codeplug, data, user);
    // This comes from --no-verify, which ParseSerialOptions honours only for the write command;
    // for read and info it stays true.
    link.VerifyEveryWrite(options.verifyEveryWrite);
    return link.Run(command);
}

// "saving X failed: no space left on device"
std::string SavingFailed(const std::string& file, std::error_code error) {
    // The system's message is lowercased at its first letter so it reads mid-sentence: "No space
    // left on device" becomes "no space left on device". An empty message is left as it is.
    std::string reason = error.message();
    if (!reason.empty())
        reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    return "saving " + file + " failed: " + reason;
}

int RunRead(CliSession& session, std::span<const std::string> args) {
    int exitCode = 1;
    // The read takes "-o" and "--image" as value options and no plain argument; ParseSerialOptions
    // adds --port and --password itself.
    const auto options = ParseSerialOptions(kReadCommand, args, {"-o", "--image"}, 0, exitCode);
    if (!options)
        return exitCode;
    // The radio's success text is said only once what was read is saved.
    std::ostringstream success;
    // The link's success text goes into `success` and not to the terminal, so it can be held back
    // until the saves below are known to have worked.
    if (!RunOnRadio(session, *options, &LinkSession::Read, success))
        return 1;
    std::vector<std::string> failures;
    // The image is written as the raw bytes in session.codeplug.image, untouched. A failure here
    // is only recorded, so the data file is still saved.
    if (const auto imageFile = options->arguments.Option("--image")) {
        const auto& bytes = session.codeplug.image.bytes;
        const PendingFile image[] = {{*imageFile, std::string(bytes.begin(), bytes.end())}};
        if (const std::error_code error = WriteFilesAtomically(image))
            failures.push_back(SavingFailed(*imageFile, error));
    }
    const std::string dataFile = *options->arguments.Option("-o");
    if (const std::error_code error = TrySaveDataFile(session.Context(), dataFile))
        failures.push_back(SavingFailed(dataFile, error));
    // The held-back success text is printed only when nothing failed. Otherwise each failure is
    // reported as "read from the radio, but saving X failed: …" and the exit code is 1.
    if (failures.empty()) {
        std::cout << success.str();
        return 0;
    }
    for (const std::string& failure : failures)
        CliFailure(kReadCommand.name, "read from the radio, but " + failure);
    return 1;
}

int RunWrite(CliSession& session, std::span<const std::string> args) {
    int exitCode = 1;
    const auto options = ParseSerialOptions(kWriteCommand, args, {}, 1, exitCode);
    if (!options)
        return exitCode;
    // Factory mode first: it decides whether the tuning bytes come along from FILE.ted.
    if (options->factory)
        session.app.FactoryMode = true;
    // The link is built on session.codeplug, so the file has to be loaded into it before the radio
    // is contacted.
    if (!OpenDataFile(session.Context(), options->arguments.positional[0]))
        return 1; // the reason is shown already
    return RunOnRadio(session, *options, &LinkSession::Write) ? 0 : 1;
}

// The fields are printed in a fixed order. RadioBandCode is a number; every other field is text
// passed through Stripped().
void PrintEmbeddedMessage(const EmbeddedMessage& message, std::ostream& out) {
    const std::pair<const char*, std::string> fields[] = {
        {"RadioBandCode", std::to_string(message.RadioBandCode)},
        {"SalesAreaCode", message.SalesAreaCode.Stripped()},
        {"SerialNumber", message.SerialNumber.Stripped()},
        {"FactoryDate", message.FactoryDate.Stripped()},
        {"BatchNumber", message.BatchNumber.Stripped()},
        {"CustomerCode", message.CustomerCode.Stripped()},
        {"RepairDate", message.RepairDate.Stripped()},
        {"DealerCode", message.DealerCode.Stripped()},
        {"StockInDate", message.StockInDate.Stripped()},
        {"SaleDate", message.SaleDate.Stripped()},
        {"Handler", message.Handler.Stripped()},
        {"RepairReason", message.RepairReason.Stripped()},
    };
    for (const auto& [name, value] : fields)
        out << name << ": " << value << '\n';
}

int RunInfo(CliSession& session, std::span<const std::string> args) {
    int exitCode = 1;
    const auto options = ParseSerialOptions(kInfoCommand, args, {}, 0, exitCode);
    if (!options)
        return exitCode;
    // Nothing is printed on failure apart from what the link has already reported. On success the
    // embedded information is read from session.codeplug.embedded.
    if (!RunOnRadio(session, *options, &LinkSession::ReadRMGDataFromRadio))
        return 1;
    PrintEmbeddedMessage(session.codeplug.embedded, std::cout);
    return 0;
}

int RunVerify(CliSession& session, std::span<const std::string> args) {
    int exitCode = 1;
    const auto options = ParseSerialOptions(kVerifyCommand, args, {}, 1, exitCode);
    if (!options)
        return exitCode;
    if (!OpenDataFile(session.Context(), options->arguments.positional[0]))
        return 1; // the reason is shown already
    // InitCommData and then SetCommData build, from the loaded file, the memory image a write
    // would send. An encoding failure is shown and ends the command with 1.
    InitCommData(session.codeplug.image);
    if (const EncodeOutcome outcome = SetCommData(session.codeplug); !outcome.Succeeded()) {
        session.messages.ShowMessage(EncodeFailureText(*outcome.failure));
        return 1;
    }
    // This copy holds the file's side of the comparison. The read below replaces
    // session.codeplug.image with the radio's memory.
    const auto program = std::make_unique<Codeplug>(session.codeplug);
    std::ostringstream readDone; // the read is only a means here
    if (!RunOnRadio(session, *options, &LinkSession::Read, readDone))
        return 1;
    // The file's encoded program is compared with the image as the radio sent it, using the
    // session's language texts for the field captions.
    const auto differences = CompareWithRadio(*program, session.codeplug.image, session.app.texts);
    for (const FieldDifference& difference : differences)
        std::cout << difference.Text() << '\n';
    if (differences.empty())
        std::cout << session.app.texts.GetLanguageText(7465) << '\n';
    return differences.empty() ? 0 : 1;
}

// The commands register during static initialisation of this file. The && chain registers them in
// order and stops at the first registration that returns false.
const bool kRegistered = RegisterCliCommand(kReadCommand) && RegisterCliCommand(kWriteCommand) &&
                         RegisterCliCommand(kInfoCommand) && RegisterCliCommand(kVerifyCommand);

} // namespace

} // namespace krv
