#pragma once
// What the tests of the radio subcommands share: the krv660 command line run as a child process,
// a folder of their own, memories of arbitrary bytes and the language file's texts.

#include "app/language_texts.h"
#include "e2e/support/sim_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace krv::test {

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
    std::chrono::milliseconds elapsed{};
};

inline std::string CliExecutable() {
    return std::string(KRV_BIN_DIR) + "/krv660";
}

// Runs `krv660 args...` to its end. A run that outlives `limit` is killed and fails the test.
inline CliRun RunCli(const std::vector<std::string>& args,
                     std::chrono::milliseconds limit = std::chrono::seconds(60)) {
    int outPipe[2];
    int errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    for (const int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]})
        posix_spawn_file_actions_addclose(&actions, fd);
    const std::string executable = CliExecutable();
    std::vector<char*> argv{const_cast<char*>(executable.c_str())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const auto started = std::chrono::steady_clock::now();
    pid_t pid = -1;
    const int error =
        posix_spawn(&pid, executable.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(outPipe[1]);
    close(errPipe[1]);
    if (error != 0)
        throw std::runtime_error("cannot start " + executable);

    CliRun run;
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* texts[2] = {&run.out, &run.err};
    const auto deadline = started + limit;
    int open = 2;
    while (open > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            kill(pid, SIGKILL);
            ADD_FAILURE() << "krv660 did not end within " << limit.count() << " ms";
            break;
        }
        if (poll(fds, 2, static_cast<int>(left.count())) < 0 && errno != EINTR)
            break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            char buffer[4096];
            const ssize_t count = read(fds[i].fd, buffer, sizeof buffer);
            if (count > 0) {
                texts[i]->append(buffer, static_cast<std::size_t>(count));
            } else if (count == 0 || errno != EINTR) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (const pollfd& fd : fds) {
        if (fd.fd >= 0)
            close(fd.fd);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    run.elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - started);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

inline std::vector<std::uint8_t> FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

inline constexpr std::size_t kMemorySize = 16384;
inline constexpr std::size_t kReadFirst = 0x0010;
inline constexpr std::size_t kReadEnd = 0x23F0; // one past the last byte read or written

// A memory of arbitrary bytes, without a radio password (0x004C..0x004F all FF).
inline Bytes RandomMemory(unsigned seed) {
    std::mt19937 generator(seed);
    Bytes memory(kMemorySize);
    for (auto& byte : memory)
        byte = static_cast<std::uint8_t>(generator());
    std::fill_n(memory.begin() + 0x4C, 4, 0xFF);
    return memory;
}

inline bool SameRange(const Bytes& a, const Bytes& b, std::size_t from, std::size_t to) {
    return a.size() >= to && b.size() >= to &&
           std::equal(a.begin() + from, a.begin() + to, b.begin() + from);
}

// The text OTHER/key of the English language file.
inline std::string Text(int key) {
    LanguageTexts texts;
    texts.Load(std::string(KRV_BIN_DIR) + "/language/english.ini");
    return texts.GetLanguageText(key);
}

// The simulator without line pacing, so that the tests stay quick.
inline SimLaunch UnpacedRadio(const Bytes& memory, std::vector<std::string> args = {}) {
    args.insert(args.begin(), {"--baud", "0"});
    return {args, memory, false};
}

// A private folder for the files of one test.
class CliFolderTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "krv-cli-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string File(const std::string& name) const { return (folder / name).string(); }

    // A data file decoded from a memory of arbitrary bytes, so that every section has content;
    // returns its path and the image the program encodes from it.
    std::pair<std::string, Bytes> DataFileWithImage(unsigned seed) {
        WriteBytes(File("source.bin"), RandomMemory(seed));
        const std::string data = File("data.dat");
        EXPECT_EQ(RunCli({"decode", File("source.bin"), "-o", data}).exitCode, 0);
        EXPECT_EQ(RunCli({"image", data, "-o", File("encoded.bin")}).exitCode, 0);
        return {data, FileBytes(File("encoded.bin"))};
    }

    std::filesystem::path folder;
};

} // namespace krv::test
