#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace krv {

// A subcommand's arguments: the plain ones in order and the options that take a value
// ("-o FILE", "--band 49"). "--help" or "-h" anywhere asks for the usage text.
struct CliArguments {
    std::vector<std::string> positional;
    std::map<std::string, std::string> options;
    bool help = false;

    std::optional<std::string> Option(const std::string& name) const;
};

// Splits args; an option not in `valueOptions`, or one without its value, sets `error`.
std::optional<CliArguments> ParseCliArguments(std::span<const std::string> args,
                                              const std::set<std::string>& valueOptions,
                                              std::string& error);

struct CliCommand;

// The arguments of a subcommand that takes `positionals` plain arguments and, when "-o" is among
// `valueOptions`, needs it. Nothing when the command should stop, its exit code then in
// `exitCode`: 0 after printing the usage for --help, 1 after a usage error on standard error.
std::optional<CliArguments> ParseCommandArguments(const CliCommand& command,
                                                  std::span<const std::string> args,
                                                  const std::set<std::string>& valueOptions,
                                                  std::size_t positionals, int& exitCode);

} // namespace krv
