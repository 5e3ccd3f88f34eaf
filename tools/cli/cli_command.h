#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

class CliSession;

// One subcommand of `krv660`. Each lives in a file of its own and adds itself to the table with
//     const bool kRegistered = RegisterCliCommand({"name", "summary", "usage", Run});
// `run` gets the arguments after the subcommand's name and returns the exit code: 0 on success,
// 1 after the reason went to standard error.
struct CliCommand {
    std::string_view name;
    std::string_view summary; // one line for the list of subcommands
    std::string_view usage;   // the subcommand's --help text
    int (*run)(CliSession& session, std::span<const std::string> args);
};

bool RegisterCliCommand(const CliCommand& command);
// Every registered subcommand, sorted by name.
std::vector<CliCommand> CliCommands();
const CliCommand* FindCliCommand(std::string_view name);

} // namespace krv
