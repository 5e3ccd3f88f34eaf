// `krv660 diff`: what differs between two data files, field by field.
#include "cli_arguments.h"
#include "cli_command.h"
#include "cli_session.h"
#include "editing/codeplug_compare.h"
#include "files/data_file.h"

#include <iostream>
#include <memory>

namespace krv {

namespace {

int RunDiff(CliSession& session, std::span<const std::string> args);

const CliCommand kDiffCommand{
    "diff", "shows what differs between two data files",
    "usage: krv660 diff A.dat B.dat\n"
    "  Prints every field that differs between the two data files (with their channel files),\n"
    "  one line each: \"CH 12 RX Frequency: 462.56250 MHz \u2192 462.57500 MHz\". Exits with 0\n"
    "  when they hold the same data, 1 when they differ and 2 when one cannot be read.\n",
    RunDiff};

// Exit codes here are 0 for the same data, 1 for a difference and 2 for anything unreadable.
int RunDiff(CliSession& session, std::span<const std::string> args) {
    int exitCode = 1;
    const auto parsed = ParseCommandArguments(kDiffCommand, args, {}, 2, exitCode);
    // ParseCommandArguments gives 1 for a usage error. That becomes 2, since 1 means "differ" for
    // this command, while 0 after --help stays 0.
    if (!parsed)
        return exitCode == 0 ? 0 : 2;
    if (!OpenDataFile(session.Context(), parsed->positional[0]))
        return 2; // the reason is shown already
    // The second OpenDataFile overwrites session.codeplug and the band, so both are kept from the
    // first file beforehand.
    const auto first = std::make_unique<Codeplug>(session.codeplug);
    const auto firstBand = session.app.BandCode;
    if (!OpenDataFile(session.Context(), parsed->positional[1]))
        return 2;
    if (firstBand != session.app.BandCode)
        std::cout << "Band: " << firstBand << " \u2192 " << session.app.BandCode << '\n';
    const auto differences = CompareCodeplugs(*first, session.codeplug, session.app.texts);
    for (const FieldDifference& difference : differences)
        std::cout << difference.Text() << '\n';
    // A band difference alone counts: the same channels under two different band codes print only
    // the Band line and give exit code 1.
    return differences.empty() && firstBand == session.app.BandCode ? 0 : 1;
}

const bool kRegistered = RegisterCliCommand(kDiffCommand);

} // namespace

} // namespace krv
