// The production station's subcommands: the automatic test export and a look at tuning bytes.
#include "cli_arguments.h"
#include "cli_command.h"
#include "cli_session.h"
#include "factory/production_file.h"
#include "factory/tuning_fields.h"
#include "files/data_file.h"
#include "files/file_bytes.h"
#include "files/test_data_file.h"

#include <filesystem>
#include <iostream>

namespace krv {

namespace {

int RunExportEpm(CliSession& session, std::span<const std::string> args);
int RunTestData(CliSession& session, std::span<const std::string> args);

const CliCommand kExportEpmCommand{
    "export-epm", "writes the production file (.EPM) of an automatic test station",
    "usage: krv660 export-epm FILE.dat -o OUT.EPM [--sections option,dtmf,2tone,5tone,alert,book]\n"
    "  Encodes the data file and its channel file and writes the production file: the sheet of\n"
    "  the regular channels, which memory blocks the chosen sections write and the whole memory\n"
    "  image. The channels are always among the sections; --sections adds the function\n"
    "  settings (option), DTMF, 2-Tone, 5-Tone, the emergency alarm (alert) and the contact\n"
    "  book. The file is the one the program's automatic test export writes with the same\n"
    "  boxes ticked.\n",
    RunExportEpm};
const CliCommand kTestDataCommand{
    "test-data", "shows the tuning bytes of a test data file (.ted)",
    "usage: krv660 test-data FILE.ted\n"
    "  Prints the 16 tuning bytes of a test data file in hexadecimal, one line each: its\n"
    "  position, its value and the label of the test data window (none where the window has\n"
    "  no box).\n",
    RunTestData};

// "--sections" is an optional valued option. It passes the empty string when absent, and a bad
// name list stops the run before the data file is opened.
int RunExportEpm(CliSession& session, std::span<const std::string> args) {
    int exitCode = 1;
    const auto parsed =
        ParseCommandArguments(kExportEpmCommand, args, {"-o", "--sections"}, 1, exitCode);
    if (!parsed)
        return exitCode;
    std::string error;
    const auto boxes = ProductionSectionsNamed(parsed->Option("--sections").value_or(""), error);
    if (!boxes)
        return CliFailure(kExportEpmCommand.name, error);
    if (!OpenDataFile(session.Context(), parsed->positional[0]))
        return 1; // the reason is shown already
    const std::string output = *parsed->Option("-o");
    // FileNotWritten breaks out to the failure after the switch. That failure is also what any
    // result not listed in the switch reaches.
    switch (RunProductionExport(session.codeplug, session.app, session.messages, *boxes, output)) {
    case ProductionExportResult::Written:
        return 0;
    case ProductionExportResult::EncodeFailed:
        return CliFailure(kExportEpmCommand.name,
                          "the data cannot be encoded; " + output + " was not written");
    case ProductionExportResult::FileNotWritten:
        break;
    }
    return CliFailure(kExportEpmCommand.name, "cannot write " + output);
}

int RunTestData(CliSession& session, std::span<const std::string> args) {
    int exitCode = 1;
    const auto parsed = ParseCommandArguments(kTestDataCommand, args, {}, 1, exitCode);
    if (!parsed)
        return exitCode;
    const std::filesystem::path file = parsed->positional[0];
    // A failed load is told apart by a second read. A readable file is reported with its byte
    // count against block.size(), and one that cannot be read is reported as unreadable.
    FactoryTestBlock block{};
    if (!LoadTestDataFile(file, block)) {
        const auto bytes = ReadFileBytes(file, block.size());
        return CliFailure(kTestDataCommand.name,
                          bytes ? file.string() + " is not a test data file: it holds " +
                                      std::to_string(bytes->size()) + " bytes, not " +
                                      std::to_string(block.size())
                                : "cannot read " + file.string());
    }
    // Positions below 10 get a leading space so the values line up: " 9  ..." and "10  ...". The
    // labels are in the session's language index, and an empty label adds nothing after the value.
    for (int position = 0; position < kTuningPositions; ++position) {
        const std::string label = TuningLabel(position, session.app.LanguageIndex);
        std::cout << (position < 10 ? " " : "") << position << "  "
                  << TuningFieldText(block[static_cast<std::size_t>(position)])
                  << (label.empty() ? "" : "  " + label) << '\n';
    }
    return 0;
}

// Both commands are registered at static initialisation. Because of &&, the second registration
// waits until the first returns true.
const bool kRegistered =
    RegisterCliCommand(kExportEpmCommand) && RegisterCliCommand(kTestDataCommand);

} // namespace

} // namespace krv
