#pragma once

#include "radio-sim/model/fault_injector.h"
#include "radio-sim/model/radio_line.h"
#include "radio-sim/model/simulated_radio.h"

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace krv::sim {

struct SimOptions {
    RadioIdentitySettings identity;
    LineSettings line;
    RandomFaults faults;
    std::vector<NamedFault> namedFaults;
    std::optional<std::string> password;
    std::string memoryFile; // empty: the memory lives only as long as the process
    std::string linkPath;   // a symbolic link to the terminal, removed on exit
    std::string logFile;
    bool demo = false;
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
