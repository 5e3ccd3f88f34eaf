/*
 * Turns a subcommand's argument list into plain arguments, valued options and a help flag, then
 * checks what a command asks for. ParseCliArguments only splits the list and puts the first
 * problem it meets into its error string. ParseCommandArguments wraps it for one CliCommand. It
 * prints the usage to standard output for --help, or passes a usage error to CliFailure, and it
 * hands back the parsed arguments only when the run should go on. Option looks up one valued
 * option by its exact spelling, the key the parser stored it under.
 */
#include "cli_arguments.h"

#include "cli_command.h"
#include "cli_session.h"

#include <iostream>

namespace krv {

std::optional<std::string> CliArguments::Option(const std::string& name) const {
    const auto found = options.find(name);
    if (found == options.end())
        return std::nullopt;
    return found->second;
}

std::optional<CliArguments> ParseCliArguments(std::span<const std::string> args,
                                              const std::set<std::string>& valueOptions,
                                              std::string& error) {
    CliArguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            parsed.help = true;
        } else if (arg.size() > 1 && arg.front() == '-') {
            if (!valueOptions.contains(arg)) {
                error = "unknown option " + arg;
                return std::nullopt;
            }
            if (i + 1 >= args.size()) {
                error = "option " + arg + " needs a value";
                return std::nullopt;
            }
            // The ++i uses up the next word as the value whatever it looks like, so "-o -x" stores
            // "-x". A repeated option keeps its last value.
            parsed.options[arg] = args[++i];
        } else {
            parsed.positional.push_back(arg);
        }
    }
    return parsed;
}

std::optional<CliArguments> ParseCommandArguments(const CliCommand& command,
                                                  std::span<const std::string> args,
                                                  const std::set<std::string>& valueOptions,
                                                  std::size_t positionals, int& exitCode) {
    std::string error;
    auto parsed = ParseCliArguments(args, valueOptions, error);
    // Help wins over the count checks: "krv660 image --help" with no file prints the usage and
    // sets exit code 0.
    if (parsed && parsed->help) {
        std::cout << command.usage;
        exitCode = 0;
        return std::nullopt;
    }
    // Only one error is reported: a wrong count of plain arguments hides a missing "-o", because
    // of the else.
    if (parsed && parsed->positional.size() != positionals)
        error = "expected " + std::to_string(positionals) + " file argument(s)";
    else if (parsed && valueOptions.contains("-o") && !parsed->Option("-o"))
        error = "the output file (-o FILE) is missing";
    if (!error.empty()) {
        exitCode = CliFailure(command.name, error + "\n" + std::string(command.usage));
        return std::nullopt;
    }
    return parsed;
}

} // namespace krv
