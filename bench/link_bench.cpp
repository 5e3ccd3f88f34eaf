// A full read and a full write against the radio simulator on a pseudo-terminal, through the
// link engine on the POSIX port: at 9600 baud the time is compared with what the bytes on the
// wire need (10 bits a byte), and without pacing the program's own CPU time per frame is taken.

#include "app/app_state.h"
#include "codeplug/codeplug.h"
#include "files/data_document.h"
#include "link/link_data_model.h"
#include "link/link_engine.h"
#include "link/link_session.h"
#include "platform/posix/posix_reply_timer.h"
#include "platform/posix/posix_serial_port.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace krv {
namespace {

using Clock = std::chrono::steady_clock;
constexpr double kBaud = 9600;
constexpr double kBitsPerByte = 10;
constexpr double kRatioGoal = 1.03;

// The simulator in a child process; its memory lives in a private folder.
class Simulator {
public:
    explicit Simulator(const std::vector<std::string>& options) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "krv-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create a folder");
        folder = pattern;
        const std::string executable = std::string(KRV_BIN_DIR) + "/krv660-radio-sim";
        const std::string memory = (folder / "memory.bin").string();
        std::vector<std::string> args{executable, "--demo", "--memory", memory};
        args.insert(args.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        int out[2];
        if (pipe(out) != 0)
            throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addclose(&actions, out[1]);
        const int error =
            posix_spawn(&pid, executable.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (error != 0)
            throw std::runtime_error("cannot start " + executable);
        char c = 0;
        while (read(out[0], &c, 1) == 1 && c != '\n')
            device += c;
        close(out[0]);
        if (device.empty())
            throw std::runtime_error("the simulator reported no device");
    }
    ~Simulator() {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        std::filesystem::remove_all(folder);
    }
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    std::string device;

private:
    std::filesystem::path folder;
    pid_t pid = -1;
};

// The port as the engine sees it, counting what crosses the line.
class CountingPort final : public SerialPort {
public:
    explicit CountingPort(PosixSerialPort& port)
        : port(port) {}
    bool Open(int number, const std::string& device) override { return port.Open(number, device); }
    void Close() override { port.Close(); }
    bool IsOpen() const override { return port.IsOpen(); }
    void Drain() override { port.Drain(); }
    void SetReceiveThreshold(std::size_t count) override { port.SetReceiveThreshold(count); }
    bool Write(const Bytes& bytes) override {
        ++frames;
        sent += bytes.size();
        const bool written = port.Write(bytes);
        if (replyTaken) // the program's own turnaround: from taking a reply to the next frame
            turnaround += Clock::now() - *replyTaken;
        replyTaken.reset();
        return written;
    }
    Bytes TakeAllInput() override {
        replyTaken = Clock::now();
        Bytes input = port.TakeAllInput();
        received += input.size();
        return input;
    }
    void Reset() {
        frames = sent = received = 0;
        turnaround = Clock::duration::zero();
        replyTaken.reset();
    }

    PosixSerialPort& port;
    std::size_t frames = 0;
    std::size_t sent = 0;
    std::size_t received = 0;
    Clock::duration turnaround{};
    std::optional<Clock::time_point> replyTaken;
};

class QuietUser final : public LinkUser {
public:
    void Notify(LinkNotice notice, const RadioIdentity&) override {
        std::fprintf(stderr, "notice %d\n", static_cast<int>(notice));
    }
    bool AskRetry() override { return false; }
    bool Confirm(LinkOperation) override { return true; }
    std::optional<std::string> AskPassword(const std::string&) override { return std::nullopt; }
    void Progress(int) override {}
    void OptionFlagsChanged() override {}
    void Finished(const LinkResult& result) override { ok = result.Succeeded(); }
    bool ok = false;
};

class NullSink final : public MessageSink {
public:
    void ShowMessage(const std::string& text) override {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
};

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Measurement {
    bool ok = false;
    double seconds = 0;
    double cpuSeconds = 0;
    std::size_t frames = 0;
    std::size_t bytes = 0;
    double turnaround = 0;  // seconds between taking a reply and handing over the next frame
    bool irregular = false; // a write met something that made it read back
};

// One connection of each kind, on one simulator: a read (which also gives the records a write
// needs) and then a write of them.
struct Rig {
    explicit Rig(const std::string& device) {
        app.comDevice = device;
        port.SetEventHandler(&engine);
    }

    Measurement Run(bool (LinkSession::*command)()) {
        counting.Reset();
        user.ok = false;
        const double cpuBefore = CpuSeconds();
        const auto started = Clock::now();
        if ((session.*command)())
            RunLinkLoop(port, timer, [this] { return !engine.Busy(); });
        Measurement m;
        m.seconds = std::chrono::duration<double>(Clock::now() - started).count();
        m.cpuSeconds = CpuSeconds() - cpuBefore;
        m.ok = user.ok;
        m.frames = counting.frames;
        m.bytes = counting.sent + counting.received;
        m.turnaround = std::chrono::duration<double>(counting.turnaround).count();
        m.irregular = engine.Context().Irregular;
        return m;
    }

    AppState app;
    Codeplug codeplug;
    DataDocument document;
    NullSink sink;
    LinkDataModel data{DataContext{codeplug, app, document, sink}};
    PosixSerialPort port;
    CountingPort counting{port};
    PosixReplyTimer timer;
    QuietUser user;
    LinkEngine engine{app, codeplug.image, counting, timer, user, data};
    LinkSession session{engine, user, data};
};

// The floor under the same line: a bare client that sends the read's frames on the same port and
// only waits for each reply's bytes, with no link engine, no checks and no copying.
Measurement BareRead(const std::string& device) {
    PosixSerialPort port;
    PosixReplyTimer timer;
    if (!port.Open(0, device))
        throw std::runtime_error(port.LastError());
    struct Waiter : LinkEvents {
        void OnLinkReceive() override { done = true; }
        void OnReplyTimeout() override { done = true; }
        void OnPortError(const std::string&) override { done = true; }
        bool done = false;
    } waiter;
    port.SetEventHandler(&waiter);
    timer.SetEventHandler(&waiter);
    Measurement m{true};
    const auto exchange = [&](const Bytes& frame, std::size_t replyLength) {
        waiter.done = false;
        port.SetReceiveThreshold(replyLength);
        timer.Start(300);
        port.Write(frame);
        RunLinkLoop(port, timer, [&] { return waiter.done; });
        const Bytes reply = port.TakeAllInput();
        m.ok = m.ok && reply.size() == replyLength;
        ++m.frames;
        m.bytes += frame.size() + reply.size();
    };
    const auto started = Clock::now();
    exchange({0x50, 0x52, 0x4F, 0x47, 0x52, 0x41, 0x4D}, 3);
    exchange({0x02}, 16);
    for (int address = 0x0010; address <= 0x23E0; address += 16)
        exchange({0x52, static_cast<std::uint8_t>(address >> 8),
                  static_cast<std::uint8_t>(address & 0xFF), 16},
                 22);
    exchange({0x45, 0x4E, 0x44}, 1);
    m.seconds = std::chrono::duration<double>(Clock::now() - started).count();
    return m;
}

void ReportPaced(const char* name, const Measurement& m) {
    const double bound = m.bytes * kBitsPerByte / kBaud;
    const double ratio = m.seconds / bound;
    std::printf("%-9s at 9600 baud: %s%s, %zu frames, %zu bytes on the wire\n", name,
                m.ok ? "ok" : "FAILED", m.irregular ? " (with a fault on the way)" : "", m.frames,
                m.bytes);
    std::printf("       measured %.3f s, wire bound %.3f s, ratio %.4f (goal <= %.2f: %s)\n",
                m.seconds, bound, ratio, kRatioGoal, ratio <= kRatioGoal ? "met" : "MISSED");
    // What is left of the excess besides the program's own turnaround is the waiting of both
    // processes for the scheduler (the simulator's and the program's wake-ups).
    std::printf("       excess %.3f s: program turnaround %.3f s (%.1f us per frame), the rest "
                "wake-ups of program and simulator (%.0f us per frame)\n",
                m.seconds - bound, m.turnaround, m.turnaround * 1e6 / m.frames,
                (m.seconds - bound - m.turnaround) * 1e6 / m.frames);
}

void ReportUnpaced(const char* name, const Measurement& m) {
    std::printf("%-9s unpaced: %s, %zu frames in %.3f s, CPU %.1f us per frame\n", name,
                m.ok ? "ok" : "FAILED", m.frames, m.seconds, m.cpuSeconds * 1e6 / m.frames);
}

} // namespace
} // namespace krv

int main() {
    // The simulator hands every byte over on its own as it crosses the line, as a UART does.
    const std::vector<std::string> paced{"--baud", "9600", "--delivery", "bytes"};
    try {
        {
            krv::Simulator sim(paced);
            krv::Rig rig(sim.device);
            krv::ReportPaced("read", rig.Run(&krv::LinkSession::Read));
            krv::ReportPaced("write", rig.Run(&krv::LinkSession::Write)); // and its read-back
            rig.engine.SetVerifyEveryWrite(false);
            krv::ReportPaced("write, no read-back", rig.Run(&krv::LinkSession::Write));
        }
        {
            krv::Simulator sim(paced);
            krv::ReportPaced("bare read", krv::BareRead(sim.device));
        }
        {
            krv::Simulator sim({"--baud", "0"});
            krv::Rig rig(sim.device);
            krv::ReportUnpaced("read", rig.Run(&krv::LinkSession::Read));
            krv::ReportUnpaced("write", rig.Run(&krv::LinkSession::Write));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "link_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
