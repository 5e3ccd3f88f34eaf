// krv660-radio-sim: a KRV660 radio on a pseudo-terminal, for trying and testing the programming
// software without hardware. See --help.

#include "codeplug/codeplug_image.h"
#include "radio-sim/model/pseudo_terminal.h"
#include "radio-sim/model/radio_line.h"
#include "radio-sim/model/radio_memory.h"
#include "radio-sim/model/simulated_radio.h"
#include "sim_options.h"
#include "sim_runner.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) {
    stopRequested = 1;
}

constexpr int kUsageExit = 2;
constexpr int kFailureExit = 1;

int Fail(const std::string& message) {
    std::cerr << "krv660-radio-sim: " << message << '\n';
    return kFailureExit;
}

// The memory from the file, or a new one (saved at once) when the file is missing.
std::string PrepareMemory(const krv::sim::SimOptions& options, krv::CodeplugImage& memory) {
    using namespace krv::sim;
    std::error_code error;
    const bool exists =
        !options.memoryFile.empty() && std::filesystem::exists(options.memoryFile, error);
    if (exists)
        return LoadMemoryFile(options.memoryFile, memory);
    memory = options.demo ? DemoMemory() : BlankMemory();
    if (options.password)
        StoreRadioPassword(memory, *options.password);
    if (!options.memoryFile.empty() && !SaveMemoryFile(options.memoryFile, memory))
        return "cannot create memory file " + options.memoryFile;
    return {};
}

} // namespace

int main(int argc, char** argv) {
    using namespace krv::sim;
    SimOptions options;
    try {
        options = ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const OptionError& error) {
        std::cerr << "krv660-radio-sim: " << error.what() << "\n(--help lists the options)\n";
        return kUsageExit;
    }
    if (options.help) {
        std::cout << SimUsage();
        return 0;
    }

    krv::CodeplugImage memory;
    if (const std::string error = PrepareMemory(options, memory); !error.empty())
        return Fail(error);
    if (options.password)
        StoreRadioPassword(memory, *options.password);

    std::ofstream logFile;
    if (!options.logFile.empty()) {
        logFile.open(options.logFile, std::ios::trunc);
        if (!logFile)
            return Fail("cannot open log file " + options.logFile);
    }

    // SIGTERM and SIGINT are blocked except while waiting for the line, so a stop request is
    // never lost between checking the flag and starting to wait.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGHUP);
    sigset_t waitMask;
    sigprocmask(SIG_BLOCK, &stopSignals, &waitMask);
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);

    PseudoTerminal terminal;
    if (const std::string error = terminal.Open(); !error.empty())
        return Fail(error);
    DeviceLink link;
    if (!options.linkPath.empty()) {
        if (const std::string error = link.Create(options.linkPath, terminal.DevicePath());
            !error.empty())
            return Fail(error);
    }
    std::cout << terminal.DevicePath() << std::endl;

    auto save = [&](const krv::CodeplugImage& image) {
        if (!options.memoryFile.empty() && !SaveMemoryFile(options.memoryFile, image))
            std::cerr << "krv660-radio-sim: cannot save memory file " << options.memoryFile << '\n';
    };
    SimulatedRadio radio(options.identity, memory);
    FaultInjector faults(options.faults, options.namedFaults);
    RadioLine line(radio, options.line, faults, logFile.is_open() ? &logFile : nullptr);
    line.OnWriteSessionEnded(save);
    const std::string error = RunOnTerminal(line, terminal, stopRequested, waitMask);
    terminal.HangUp();
    // The radio's memory keeps whatever it was sent, also from an unfinished session.
    save(radio.Memory());
    link.Remove();
    return error.empty() ? 0 : Fail(error);
}
