#include "cli_command.h"

#include <algorithm>

namespace krv {

namespace {

// A function-local table, so that registrations from other files' static initialisers find it
// ready whatever order they run in.
std::vector<CliCommand>& Table() {
    static std::vector<CliCommand> table;
    return table;
}

} // namespace

bool RegisterCliCommand(const CliCommand& command) {
    Table().push_back(command);
    return true;
}

std::vector<CliCommand> CliCommands() {
    std::vector<CliCommand> commands = Table();
    std::sort(commands.begin(), commands.end(),
              [](const CliCommand& a, const CliCommand& b) { return a.name < b.name; });
    return commands;
}

const CliCommand* FindCliCommand(std::string_view name) {
    for (const CliCommand& command : Table()) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

} // namespace krv
