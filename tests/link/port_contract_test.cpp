// The serial port contract for the in-process virtual port and the POSIX port.

#include "link/support/port_contract.h"
#include "link/support/pty_far_end.h"
#include "platform/posix/posix_reply_timer.h"
#include "platform/posix/posix_serial_port.h"
#include "radio-sim/harness/virtual_line.h"

#include <algorithm>

namespace krv::test {
namespace {

// The virtual port: the far end's bytes arrive when the test lets events happen.
class VirtualHarness {
public:
    SerialPort& Port() { return port; }
    std::string Device() const { return port.Device(); }
    void RadioSends(const Bytes& bytes) { pending.push_back(bytes); }
    Bytes RadioReceived() {
        Bytes bytes;
        for (; taken < port.sent.size(); ++taken)
            bytes.insert(bytes.end(), port.sent[taken].begin(), port.sent[taken].end());
        return bytes;
    }
    void HangUp() { hangUp = true; }
    void Pump(std::chrono::milliseconds, const std::function<bool()>& done) {
        for (const Bytes& bytes : pending) {
            if (done())
                return;
            port.Arrive(bytes);
        }
        pending.clear();
        if (hangUp && port.IsOpen())
            port.Vanish();
        done();
    }

private:
    sim::VirtualClock clock;
    sim::VirtualPort port{clock};
    std::vector<Bytes> pending;
    std::size_t taken = 0;
    bool hangUp = false;
};

// The POSIX port on a pseudo-terminal, its events delivered by the command line's loop.
class PosixHarness : public PtyFarEnd {
public:
    static constexpr int kSliceMs = 10;

    PosixHarness() { timer.SetEventHandler(&deadline); }
    SerialPort& Port() { return port; }
    // The loop wakes only for the port and the timer, but `done` may wait for the far end too:
    // the bytes the port writes reach the pseudo-terminal's far end a little later, handed over
    // by the kernel on its own time. So the loop runs in short slices, asking again after each.
    void Pump(std::chrono::milliseconds time, const std::function<bool()>& done) {
        using Clock = PosixReplyTimer::Clock;
        const auto end = Clock::now() + time;
        while (!done() && Clock::now() < end) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
            deadline.passed = false;
            timer.Start(static_cast<int>(
                std::clamp<std::chrono::milliseconds::rep>(left.count(), 1, kSliceMs)));
            RunLinkLoop(port, timer, [&] { return deadline.passed || done(); });
            timer.Stop();
        }
    }

private:
    struct Deadline : LinkEvents {
        void OnLinkReceive() override {}
        void OnReplyTimeout() override { passed = true; }
        void OnPortError(const std::string&) override {}
        bool passed = false;
    } deadline;
    PosixSerialPort port;
    PosixReplyTimer timer;
};

using Ports = testing::Types<VirtualHarness, PosixHarness>;
INSTANTIATE_TYPED_TEST_SUITE_P(Link, SerialPortContract, Ports);

} // namespace
} // namespace krv::test
