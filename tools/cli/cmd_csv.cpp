// Channels between a data file and CSV text, the layout spreadsheets and the common radio
// programmer share.
#include "app/atomic_file.h"
#include "cli_arguments.h"
#include "cli_command.h"
#include "cli_session.h"
#include "editing/channel_import.h"
#include "files/data_file.h"
#include "files/file_bytes.h"

#include <iostream>

namespace krv {

namespace {

// Far more than 200 rows can fill; a larger file is not a channel list.
constexpr std::size_t kLargestCsv = 4 * 1024 * 1024;

// Declared ahead because the CliCommand tables below name them before their bodies.
int RunExportCsv(CliSession& session, std::span<const std::string> args);
int RunImportCsv(CliSession& session, std::span<const std::string> args);

const CliCommand kExportCommand{
    "export-csv", "writes the channels of a data file as CSV",
    "usage: krv660 export-csv FILE.dat -o OUT.csv\n"
    "  Writes every channel in use of the data file and its channel file (FILE.fre) as one CSV\n"
    "  row, lines ending in CR LF.\n"
    "  The layout: a header line naming the columns Location, Name, Frequency, Duplex, Offset,\n"
    "  Tone, rToneFreq, cToneFreq, DtcsCode, DtcsPolarity, RxDtcsCode, CrossMode, Mode, TStep,\n"
    "  Skip, Power, Comment, URCALL, RPT1CALL, RPT2CALL and DVCODE, then one row per channel\n"
    "  (1 to 200; PA, PB and the VFO are left out). Frequencies and offsets are in MHz, Mode is\n"
    "  FM (25 kHz) or NFM (12.5 kHz), TStep is in kHz, Skip is S for a channel the scan skips.\n"
    "  Power in watts: High is written 5.0W, Middle 2.0W, Low 1.0W; a row read back takes\n"
    "  High from 3.5 W on, Middle from 1.5 W on, Low below.\n",
    RunExportCsv};
const CliCommand kImportCommand{
    "import-csv", "stores CSV channel rows into a data file",
    "usage: krv660 import-csv FILE.dat IN.csv -o NEW.dat\n"
    "  Stores each row of IN.csv into the channel its Location names and saves the result as\n"
    "  NEW.dat with its channel file; FILE.dat stays as it is. Every row is checked first: a\n"
    "  row the radio cannot hold is refused with \"line N: reason\" on standard error and the\n"
    "  others are stored. Fields the layout does not carry (signalling, busy lock, PTT ID, ...)\n"
    "  keep the values of the channel replaced, or the channel editor's defaults for a new one.\n"
    "  With no row to store, nothing is written and the exit status is 1.\n"
    "  The file may start with a byte order mark, end its lines in LF or CR LF, quote fields\n"
    "  and hold comment lines starting with #; columns the layout lacks are named and ignored.\n"
    "  The layout and the power mapping are those of export-csv (krv660 export-csv --help).\n",
    RunImportCsv};

// Listing "-o" makes ParseCommandArguments refuse a run without it, so Option("-o") holds a value
// wherever it is dereferenced here.
int RunExportCsv(CliSession& session, std::span<const std::string> args) {
    int exitCode = 1;
    const auto parsed = ParseCommandArguments(kExportCommand, args, {"-o"}, 1, exitCode);
    if (!parsed)
        return exitCode;
    if (!OpenDataFile(session.Context(), parsed->positional[0]))
        return 1; // the reason is shown already
    const ChannelTable& table = session.codeplug.channels;
    // ChannelsForRows picks the channels that get a row. The band code goes with them for the
    // text, and ',' separates the fields.
    const std::string text =
        ChannelRowsText(table, ChannelsForRows(table), session.app.BandCode, ',');
    // A failed write gives exit code 1 and a message naming the output path.
    if (!WriteFileAtomically(*parsed->Option("-o"), text))
        return CliFailure(kExportCommand.name, "cannot write " + *parsed->Option("-o"));
    return 0;
}

int RunImportCsv(CliSession& session, std::span<const std::string> args) {
    int exitCode = 1;
    const auto parsed = ParseCommandArguments(kImportCommand, args, {"-o"}, 2, exitCode);
    if (!parsed)
        return exitCode;
    const std::string& csvFile = parsed->positional[1];
    // The limit is one past kLargestCsv. A text of exactly 4,194,304 bytes passes the check below,
    // and anything longer shows up as larger and is refused.
    const auto text = ReadFileBytes(csvFile, kLargestCsv + 1);
    if (!text)
        return CliFailure(kImportCommand.name, "cannot read " + csvFile);
    if (text->size() > kLargestCsv)
        return CliFailure(kImportCommand.name, csvFile + " is too large for a channel list");
    // The CSV is read before the data file is opened, so an unreadable or oversized CSV fails
    // without touching the data.
    if (!OpenDataFile(session.Context(), parsed->positional[0]))
        return 1;

    // Rows are checked against the opened channels and the app state. Unknown columns and refused
    // rows are only reported and do not stop the import.
    const ChannelRows rows = ReadChannelRows(*text, ',', session.codeplug.channels, session.app);
    for (const std::string& column : rows.unknownColumns)
        std::cerr << csvFile << ": unknown column \"" << column << "\" ignored\n";
    for (const RowRefusal& refusal : rows.refusals)
        std::cerr << csvFile << ": " << RowRefusalText(refusal, session.app.texts) << '\n';
    // When every row is refused, the run exits with 1 and saves nothing.
    if (rows.channels.empty())
        return CliFailure(kImportCommand.name, "no row can be stored; nothing written");

    // The checked rows go into the codeplug and are saved under the -o path, so the opened
    // FILE.dat is left unchanged. Storing 3 rows with 1 refused prints "3 channels stored, 1 rows
    // refused".
    StoreChannels(session.codeplug, rows.channels);
    if (!SaveDataFile(session.Context(), *parsed->Option("-o")))
        return 1;
    std::cout << rows.channels.size() << " channels stored, " << rows.refusals.size()
              << " rows refused\n";
    return 0;
}

// The namespace-scope initialiser registers both commands during static initialisation. Because of
// &&, the import command is registered only after the export registration returns true.
const bool kRegistered = RegisterCliCommand(kExportCommand) && RegisterCliCommand(kImportCommand);

} // namespace

} // namespace krv
