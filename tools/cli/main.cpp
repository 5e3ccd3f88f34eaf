/*
 * Entry point of krv660. With no arguments it prints the command list to standard error and exits
 * with 1. "--help", "-h" and "help" print the list to standard output, and "--version" prints the
 * version report. Any other first argument must name a registered command, which runs on a fresh
 * session with the remaining arguments; an exception thrown from it becomes that command's failure
 * exit.
 */
#include "app/version_report.h"
#include "cli_command.h"
#include "cli_session.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace {

void PrintCommandList(std::ostream& out) {
    out << "usage: krv660 <command> [arguments]   (krv660 <command> --help for its usage)\n"
           "       krv660 --version\n\n"
           "commands:\n";
    const std::vector<krv::CliCommand> commands = krv::CliCommands();
    std::size_t width = 0; // the summaries line up after the longest name
    for (const krv::CliCommand& command : commands)
        width = std::max(width, command.name.size());
    for (const krv::CliCommand& command : commands)
        out << "  " << command.name << std::string(width + 2 - command.name.size(), ' ')
            << command.summary << '\n';
}

} // namespace

int main(int argc, char** argv) {
    // argv[0] is skipped; std::min keeps an argc of 0 from starting past the end.
    const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
    if (args.empty()) {
        PrintCommandList(std::cerr);
        return 1;
    }
    if (args.front() == "--help" || args.front() == "-h" || args.front() == "help") {
        PrintCommandList(std::cout);
        return 0;
    }
    if (args.front() == "--version") {
        const krv::ProgramPaths paths(krv::ProgramPaths::RunningExecutable(argv[0]),
                                      krv::ProgramPaths::UserConfigRoot());
        std::cout << krv::VersionReport("krv660", KRV_VERSION, paths);
        return 0;
    }
    const krv::CliCommand* command = krv::FindCliCommand(args.front());
    if (!command) {
        std::cerr << "krv660: unknown command \"" << args.front() << "\"\n\n";
        PrintCommandList(std::cerr);
        return 1;
    }
    try {
        // The session is built only once the command is known, and inside the try, so a failure
        // during construction is reported under the command's name.
        krv::CliSession session(argc > 0 ? argv[0] : nullptr);
        return command->run(session, std::span(args).subspan(1));
    } catch (const std::exception& error) {
        return krv::CliFailure(command->name, error.what());
    }
}
