#pragma once

#include "app/app_state.h"
#include "cli_arguments.h"

#include <optional>
#include <span>
#include <string>

namespace krv {

struct CliCommand;

// What the radio subcommands take besides their files.
struct SerialOptions {
    std::string port; // a device path, or a port name "COM33"
    std::string password;
    bool factory = false;
    bool verifyEveryWrite = true; // --no-verify: read a write back only when it met trouble
    CliArguments arguments;       // the files and -o
};

// Parses "--port DEVICE [--password PW] [--factory] [--no-verify]" with the subcommand's own value
// options and plain arguments. Nothing when the command should stop, its exit code then in
// `exitCode`.
std::optional<SerialOptions> ParseSerialOptions(const CliCommand& command,
                                                std::span<const std::string> args,
                                                std::set<std::string> valueOptions,
                                                std::size_t positionals, int& exitCode);

// Puts the options into the program's state: the port (by COM number when given as one),
// the entered radio password and factory mode.
void ApplySerialOptions(const SerialOptions& options, AppState& app);

} // namespace krv
