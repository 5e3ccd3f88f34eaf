// The offline subcommands: data files and memory images, no radio involved.
#include "app/atomic_file.h"
#include "cli_arguments.h"
#include "cli_command.h"
#include "cli_session.h"
#include "codeplug/bulk_codec.h"
#include "files/data_file.h"
#include "files/file_bytes.h"

#include <algorithm>

namespace krv {

namespace {

int RunImage(CliSession& session, std::span<const std::string> args);
int RunDecode(CliSession& session, std::span<const std::string> args);
int RunNew(CliSession& session, std::span<const std::string> args);

const CliCommand kImageCommand{
    "image", "builds the radio's 16,384-byte memory image from a data file",
    "usage: krv660 image FILE.dat -o IMAGE.bin\n"
    "  Encodes the data file and its channel file (FILE.fre) into the memory image the radio\n"
    "  would be written with.\n",
    RunImage};
const CliCommand kDecodeCommand{
    "decode", "turns a 16,384-byte memory image into a data file",
    "usage: krv660 decode IMAGE.bin -o FILE.dat [--band N]\n"
    "  Decodes the memory image and saves it as a data file with its channel file. The data\n"
    "  takes band N (default 49).\n",
    RunDecode};
const CliCommand kNewCommand{"new", "saves new data as a data file",
                             "usage: krv660 new -o FILE.dat [--band N]\n"
                             "  Saves the data a new codeplug of band N (default 49) starts "
                             "with.\n",
                             RunNew};

// InitCommData resets the image before SetCommData encodes the records into it. An encode failure
// is shown through the session's message sink and gives exit code 1 with no file written.
int RunImage(CliSession& session, std::span<const std::string> args) {
    int exitCode = 1;
    const auto parsed = ParseCommandArguments(kImageCommand, args, {"-o"}, 1, exitCode);
    if (!parsed)
        return exitCode;
    if (!OpenDataFile(session.Context(), parsed->positional[0]))
        return 1; // the reason is shown already
    InitCommData(session.codeplug.image);
    if (const EncodeOutcome outcome = SetCommData(session.codeplug); !outcome.Succeeded()) {
        session.messages.ShowMessage(EncodeFailureText(*outcome.failure));
        return 1;
    }
    const auto& bytes = session.codeplug.image.bytes;
    // The image bytes are viewed as chars for the write, at the full image size.
    const std::string_view image(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!WriteFileAtomically(*parsed->Option("-o"), image))
        return CliFailure(kImageCommand.name, "cannot write " + *parsed->Option("-o"));
    return 0;
}

int RunDecode(CliSession& session, std::span<const std::string> args) {
    int exitCode = 1;
    const auto parsed = ParseCommandArguments(kDecodeCommand, args, {"-o", "--band"}, 1, exitCode);
    if (!parsed)
        return exitCode;
    std::string error;
    // The band is checked before the image is read, so a bad --band fails even when the image file
    // is fine.
    const auto band = BandOption(parsed->Option("--band"), error);
    if (!error.empty())
        return CliFailure(kDecodeCommand.name, error);
    const std::string& imageFile = parsed->positional[0];
    // The limit is one past the image size, so a longer file reads as the wrong size. Both 16,383
    // and 16,385 bytes are refused.
    const auto bytes = ReadFileBytes(imageFile, CodeplugImage::kSize + 1);
    if (!bytes || bytes->size() != CodeplugImage::kSize)
        return CliFailure(kDecodeCommand.name, imageFile + " is not a memory image of " +
                                                   std::to_string(CodeplugImage::kSize) + " bytes");
    // New data of the given band is made before the bytes are copied and decoded, so the records
    // GetCommData writes are the last ones. Without --band, the session's starting data is decoded
    // over.
    if (band)
        session.MakeNewData(band);
    std::copy(bytes->begin(), bytes->end(), session.codeplug.image.bytes.begin());
    GetCommData(session.codeplug.image, session.codeplug);
    return SaveDataFile(session.Context(), *parsed->Option("-o")) ? 0 : 1;
}

// Takes no plain arguments. Without --band, the new data the session made at start is saved as it
// is.
int RunNew(CliSession& session, std::span<const std::string> args) {
    int exitCode = 1;
    const auto parsed = ParseCommandArguments(kNewCommand, args, {"-o", "--band"}, 0, exitCode);
    if (!parsed)
        return exitCode;
    std::string error;
    const auto band = BandOption(parsed->Option("--band"), error);
    if (!error.empty())
        return CliFailure(kNewCommand.name, error);
    if (band)
        session.MakeNewData(band);
    return SaveDataFile(session.Context(), *parsed->Option("-o")) ? 0 : 1;
}

// All three commands are registered at static initialisation, each after the one before it has
// returned true.
const bool kRegistered = RegisterCliCommand(kImageCommand) && RegisterCliCommand(kDecodeCommand) &&
                         RegisterCliCommand(kNewCommand);

} // namespace

} // namespace krv
