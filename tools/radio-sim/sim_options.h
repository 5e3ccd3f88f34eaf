#pragma once

#include "fault_injector.h"
#include "simulated_radio.h"

#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace krv::sim {

struct SimOptions {
    RadioIdentitySettings identity;
    FaultSettings faults;
    std::optional<std::string> password;
    std::string memoryFile; // empty: the memory lives only as long as the process
    std::string linkPath;   // a symbolic link to the terminal, removed on exit
    std::string logFile;
    bool demo = false;
    int baud = 9600;
    int turnaroundMs = 0;
    long silentAfter = -1; // frames answered before the radio falls silent; -1 never
    long closeAfter = -1;  // frames answered before the radio hangs up the line; -1 never
    bool help = false;
};

class OptionError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Reads the command line (without the program name). Throws OptionError naming the fault.
SimOptions ParseSimOptions(std::span<const std::string> args);

// The text --help prints.
std::string SimUsage();

} // namespace krv::sim
