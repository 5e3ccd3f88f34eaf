/*
 * Runs the radio simulator as a child process for tests. Spawn starts it with standard output on a
 * pipe. RunSimToExit drains that pipe to end of file for runs that stop at once, while SimProcess
 * reads only the first line, the device path, and keeps the child running. SimProcess owns a
 * temporary folder holding the memory file, stderr.txt and the frame log, and caches the exit
 * status so the child is reaped once; Stop and WaitForExit both go through that cache. Every wait
 * is bounded, and a child that outlives its limit is killed.
 */
#include "e2e/support/sim_process.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace krv::test {
namespace {

using namespace std::chrono_literals;

// Guards against a simulator that hangs; a healthy one starts and stops within milliseconds.
constexpr auto kStartLimit = 10s;
constexpr auto kStopLimit = 10s;

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int StatusOf(int waitStatus) {
    // A normal exit gives its code and a signal gives 128 plus its number, so SIGTERM (15) reads
    // as 143.
    return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
}

// Starts the simulator with its standard output on a pipe; returns the pid and the pipe. Its
// error output goes to `errorFile`, or into the pipe when none is given: a simulator left behind
// by a crashed test must not hold the test runner's output open.
std::pair<pid_t, int> Spawn(const std::vector<std::string>& args,
                            const std::filesystem::path& errorFile = {}) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    if (errorFile.empty())
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The child keeps only its stdout and stderr copies of the pipe, not the original two
    // descriptors.
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    const std::string executable = SimExecutable();
    // posix_spawn takes non-const char pointers; the strings they point into outlive the call.
    std::vector<char*> argv{const_cast<char*>(executable.c_str())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int error =
        posix_spawn(&pid, executable.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops its write end so that reads see end of file once the child closes its
    // copies.
    close(pipeFds[1]);
    if (error != 0) {
        close(pipeFds[0]);
        throw std::runtime_error("cannot start " + executable);
    }
    return {pid, pipeFds[0]};
}

// Reads from `fd` until a line is complete, the pipe closes or the limit passes.
std::string ReadFirstLine(int fd) {
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
    while (text.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd poll{fd, POLLIN, 0};
        // Polls in 100 ms steps so the deadline is checked even when nothing arrives; the text
        // returned may hold several lines or none.
        if (::poll(&poll, 1, 100) <= 0)
            continue;
        char buffer[256];
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(count));
    }
    return text;
}

std::optional<int> WaitFor(pid_t pid, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int status = 0;
        // WNOHANG returns 0 while the child runs, so the loop sleeps 5 ms between checks; a
        // negative result, as for a pid already reaped, ends the wait with nothing.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return StatusOf(status);
        if (done < 0 || std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(5ms);
    }
}

} // namespace

std::string SimExecutable() {
    return std::string(KRV_BIN_DIR) + "/krv660-radio-sim";
}

int RunSimToExit(const std::vector<std::string>& args, std::string* output) {
    const auto [pid, out] = Spawn(args);
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + kStopLimit;
    // Reads until the simulator closes its output; one that keeps running is killed.
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd poll{out, POLLIN, 0};
        if (::poll(&poll, 1, 100) <= 0)
            continue;
        char buffer[4096];
        const ssize_t count = read(out, buffer, sizeof buffer);
        // An interrupted read is retried; end of file or any other error ends the loop.
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(count));
    }
    close(out);
    // The output is stored before the wait, so the caller gets it even if the wait then throws.
    if (output != nullptr)
        *output = text;
    const std::optional<int> status = WaitFor(pid, kStopLimit);
    if (!status) {
        kill(pid, SIGKILL);
        // Reaps the killed child so it is not left as a zombie.
        waitpid(pid, nullptr, 0);
        throw std::runtime_error("krv660-radio-sim did not end");
    }
    return *status;
}

SimProcess::SimProcess(const SimLaunch& launch) {
    std::string pattern = (std::filesystem::temp_directory_path() / "krv-sim-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in the string's own buffer, so pattern then names the
    // folder it created.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a folder for the simulator");
    folder = pattern;
    if (launch.memory) {
        // A temporary stream, closed and flushed before the simulator starts.
        std::ofstream(MemoryPath(), std::ios::binary)
            .write(reinterpret_cast<const char*>(launch.memory->data()),
                   static_cast<std::streamsize>(launch.memory->size()));
    }
    std::vector<std::string> args{"--memory", MemoryPath().string()};
    if (launch.log) {
        args.push_back("--log");
        args.push_back(LogPath().string());
    }
    args.insert(args.end(), launch.args.begin(), launch.args.end());
    int out = -1;
    // Standard error goes to a file here so its text can be reported if startup fails.
    std::tie(pid, out) = Spawn(args, folder / "stderr.txt");
    const std::string line = ReadFirstLine(out);
    close(out);
    // No newline within the start limit means the device path never came; a throwing constructor
    // runs no destructor, so the child and the folder are cleaned up here.
    if (line.find('\n') == std::string::npos) {
        Stop();
        const std::string errors = ReadFile(folder / "stderr.txt");
        std::filesystem::remove_all(folder);
        throw std::runtime_error("krv660-radio-sim did not report its device: " + errors);
    }
    devicePath = line.substr(0, line.find('\n'));
}

SimProcess::~SimProcess() {
    Stop();
    std::error_code error;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(folder, error);
}

Bytes SimProcess::ReadMemory() const {
    const std::string bytes = ReadFile(MemoryPath());
    return Bytes(bytes.begin(), bytes.end());
}

std::string SimProcess::ReadLog() const {
    return ReadFile(LogPath());
}

std::optional<int> SimProcess::WaitForExit(std::chrono::milliseconds limit) {
    // Once a status is cached, waitpid is not called again on a pid that has been reaped.
    if (!exitStatus && pid > 0)
        exitStatus = WaitFor(pid, limit);
    return exitStatus;
}

int SimProcess::Stop() {
    // Returns the cached status when the child has already ended, or -1 when none was started.
    if (exitStatus || pid <= 0)
        return exitStatus.value_or(-1);
    kill(pid, SIGTERM);
    if (!WaitForExit(kStopLimit)) {
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        exitStatus = StatusOf(status);
    }
    return *exitStatus;
}

} // namespace krv::test
