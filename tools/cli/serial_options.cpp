/*
 * Turns a radio subcommand's arguments into SerialOptions and then into the program's state.
 * ParseSerialOptions takes out the two flags itself, passes the rest to the shared parser with
 * --port and --password added as value options, and then checks the port and the password.
 * ApplySerialOptions writes the result into AppState.
 */
#include "serial_options.h"

#include "cli_command.h"
#include "cli_session.h"
#include "link/radio_password.h"
#include "platform/posix/port_names.h"

#include <cstdint>

namespace krv {
namespace {

constexpr std::string_view kFactoryFlag = "--factory";
constexpr std::string_view kNoVerifyFlag = "--no-verify";
// The password dialog takes at most four characters, as many as the radio keeps.
constexpr std::size_t kPasswordLength = 4;

} // namespace

std::optional<SerialOptions> ParseSerialOptions(const CliCommand& command,
                                                std::span<const std::string> args,
                                                std::set<std::string> valueOptions,
                                                std::size_t positionals, int& exitCode) {
    // The flags; the shared parser knows only options with a value.
    std::vector<std::string> rest;
    bool factory = false;
    bool verifyEveryWrite = true;
    for (const std::string& arg : args) {
        if (arg == kFactoryFlag)
            factory = true;
        else if (arg == kNoVerifyFlag && command.name == "write")
            verifyEveryWrite = false;
        else
            rest.push_back(arg);
    }
    // valueOptions is taken by value, so adding the two options here leaves the caller's set
    // unchanged.
    valueOptions.insert({"--port", "--password"});
    auto parsed = ParseCommandArguments(command, rest, valueOptions, positionals, exitCode);
    if (!parsed)
        return std::nullopt;
    SerialOptions options{parsed->Option("--port").value_or(""),
                          parsed->Option("--password").value_or(""), factory, verifyEveryWrite,
                          *parsed};
    std::string error;
    if (options.port.empty())
        error = "the port (--port DEVICE) is missing";
    else if (options.password.size() > kPasswordLength)
        error = "--password takes at most 4 characters";
    if (!error.empty()) {
        // The error is followed by the command's usage text. For example, a missing port or a
        // five-character password stops the command.
        exitCode = CliFailure(command.name, error + "\n" + std::string(command.usage));
        return std::nullopt;
    }
    return options;
}

void ApplySerialOptions(const SerialOptions& options, AppState& app) {
    const int number = PortNumberOfEntry(options.port);
    // The port is chosen by number only when PortNumberOfEntry gives a positive number that fits
    // int16_t and the text contains no '/'. Otherwise, for example with /dev/ttyUSB0, the number
    // is 0 and the text is kept as the device.
    const bool byNumber =
        number > 0 && number <= INT16_MAX && options.port.find('/') == std::string::npos;
    app.ComPortNumber = static_cast<std::int16_t>(byNumber ? number : 0);
    app.comDevice = byNumber ? "" : options.port;
    app.RadioPassword = NormalisePassword(options.password);
    if (options.factory)
        app.FactoryMode = true;
}

} // namespace krv
