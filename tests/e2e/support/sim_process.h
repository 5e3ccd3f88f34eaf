#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace krv::test {

using Bytes = std::vector<std::uint8_t>;

// How to start the simulator.
struct SimLaunch {
    std::vector<std::string> args; // options besides --memory (and --log)
    std::optional<Bytes> memory;   // the memory file's contents; none: the simulator makes one
    bool log = false;              // log received frames into LogPath()
};

// krv660-radio-sim running in a child process with its memory file in a private folder. The
// constructor returns once the simulator has printed its device path; the destructor stops it
// and removes the folder.
class SimProcess {
public:
    explicit SimProcess(const SimLaunch& launch = {});
    ~SimProcess();
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    const std::string& DevicePath() const { return devicePath; }
    const std::filesystem::path& Folder() const { return folder; }
    std::filesystem::path MemoryPath() const { return folder / "memory.bin"; }
    std::filesystem::path LogPath() const { return folder / "frames.log"; }
    pid_t Pid() const { return pid; }

    // The memory file as it is now.
    Bytes ReadMemory() const;
    std::string ReadLog() const;

    // Asks the simulator to end (SIGTERM) and waits; returns its exit status.
    int Stop();
    // Waits up to `limit` for the simulator to end by itself; its exit status, or nothing.
    std::optional<int> WaitForExit(std::chrono::milliseconds limit);

private:
    std::filesystem::path folder;
    std::string devicePath;
    pid_t pid = -1;
    std::optional<int> exitStatus;
};

// Path of the simulator in the program folder.
std::string SimExecutable();

// Runs the simulator with `args` to its end (for options that make it stop at once) and returns
// its exit status; `output` receives what it printed, errors included.
int RunSimToExit(const std::vector<std::string>& args, std::string* output = nullptr);

} // namespace krv::test
