#include "sim_runner.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace krv::sim {
namespace {

using std::chrono::milliseconds;

// A frame left incomplete this long was abandoned by the sender; its bytes are dropped so that
// the next frame is recognised.
constexpr milliseconds kStaleFrame{200};
constexpr milliseconds kLateReply{450};
constexpr milliseconds kSplitPause{20};

std::string FaultNote(const FaultDecision& decision, bool nak, const Bytes& reply) {
    if (decision.drop && !reply.empty())
        return " drop";
    std::string note;
    if (nak)
        note += " nak";
    if (!reply.empty() && decision.badChecksum && reply.front() == kDataMark)
        note += " bad-checksum";
    if (!reply.empty() && decision.trailingGarbage)
        note += " garbage";
    if (!reply.empty() && decision.late)
        note += " late";
    return note;
}

} // namespace

SimRunner::SimRunner(SimulatedRadio& radio, const RunnerSettings& settings,
                     const FaultSettings& faults, std::ostream* log,
                     WriteSessionHandler onWriteSessionEnded)
    : radio(radio)
    , settings(settings)
    , faults(faults)
    , line(settings.baud)
    , log(log)
    , onWriteSessionEnded(std::move(onWriteSessionEnded)) {}

void SimRunner::LogBytes(const char* tag, std::span<const std::uint8_t> bytes,
                         const std::string& note) {
    if (log == nullptr)
        return;
    *log << tag;
    for (std::uint8_t byte : bytes) {
        std::array<char, 4> hex{};
        std::snprintf(hex.data(), hex.size(), " %02X", byte);
        *log << hex.data();
    }
    if (!note.empty())
        *log << " #" << note;
    *log << '\n' << std::flush;
}

void SimRunner::LogDiscarded() {
    const Bytes discarded = splitter.TakeDiscarded();
    if (!discarded.empty())
        LogBytes("??", discarded, " discarded");
}

void SimRunner::Receive(std::span<const std::uint8_t> bytes, Clock::time_point readAt) {
    if (splitter.HasPartial() && readAt - lastReadAt > kStaleFrame)
        splitter.DropPartial();
    lastReadAt = readAt;
    for (std::uint8_t byte : bytes) {
        const Clock::time_point arrived = line.Received(1, readAt);
        const std::vector<ReceivedFrame> frames = splitter.Push(byte);
        LogDiscarded();
        for (const ReceivedFrame& frame : frames)
            HandleFrame(frame, arrived);
    }
}

void SimRunner::HandleFrame(const ReceivedFrame& frame, Clock::time_point arrived) {
    if (hangUp)
        return;
    ++framesReceived;
    if (settings.closeAfter >= 0 && framesReceived > settings.closeAfter) {
        LogBytes("RX", frame.bytes, " hang-up");
        hangUp = true;
        return;
    }
    if (settings.silentAfter >= 0 && framesReceived > settings.silentAfter) {
        LogBytes("RX", frame.bytes, " silent");
        return;
    }
    const FaultDecision decision = faults.Draw();
    const bool nak = decision.nakWrite && frame.kind == FrameKind::DataFrame && radio.Awake();
    Bytes reply = nak ? Bytes{kResend} : radio.Answer(frame);
    // The memory is saved before the END is acknowledged, so a program that sees the
    // acknowledgement finds the file complete.
    if (radio.TakeWriteSessionEnded() && onWriteSessionEnded)
        onWriteSessionEnded(radio.Memory());
    const std::string note = FaultNote(decision, nak, reply);
    FaultInjector::Shape(decision, reply);
    LogBytes("RX", frame.bytes, note);
    if (reply.empty())
        return;
    Clock::time_point earliest = arrived + milliseconds(settings.turnaroundMs);
    if (decision.late)
        earliest += kLateReply;
    line.Send(reply, earliest, faults.SplitReplies() ? kSplitPause : Clock::duration::zero());
}

std::string SimRunner::Run(PseudoTerminal& terminal, const volatile std::sig_atomic_t& stop,
                           const sigset_t& waitMask) {
    std::array<std::uint8_t, 4096> buffer{};
    while (stop == 0) {
        if (hangUp && line.Idle())
            return {};
        timespec wait{};
        timespec* timeout = nullptr;
        if (const auto due = line.NextDue()) {
            const auto left = std::max(*due - Clock::now(), Clock::duration::zero());
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
            wait = {static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
            timeout = &wait;
        }
        pollfd poll{terminal.MasterFd(), POLLIN, 0};
        if (ppoll(&poll, 1, timeout, &waitMask) < 0) {
            if (errno == EINTR)
                continue;
            return std::string("waiting for the line failed: ") + std::strerror(errno);
        }
        if (poll.revents & POLLNVAL)
            return "the line was closed";
        if ((poll.revents & (POLLHUP | POLLERR)) && !(poll.revents & POLLIN))
            std::this_thread::sleep_for(milliseconds(10)); // not expected: we hold the slave
        if (poll.revents & POLLIN) {
            const ssize_t count = ::read(terminal.MasterFd(), buffer.data(), buffer.size());
            if (count > 0)
                Receive(std::span(buffer.data(), static_cast<std::size_t>(count)), Clock::now());
        }
        const Bytes due = line.TakeDue(Clock::now());
        // Bytes the terminal cannot take (nobody reads the other end) are lost, as on a line.
        if (!due.empty() && ::write(terminal.MasterFd(), due.data(), due.size()) < 0 &&
            errno != EAGAIN && errno != EIO)
            return std::string("writing to the line failed: ") + std::strerror(errno);
    }
    return {};
}

} // namespace krv::sim
