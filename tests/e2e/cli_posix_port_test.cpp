// The command line's serial port and reply timer on a pseudo-terminal pair: when the receive
// event fires, what a hang-up does, and how the loop delivers the timer.

#include "link/posix_serial_port.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace krv {
namespace {

using namespace std::chrono_literals;

// The far end of a pseudo-terminal: the test plays the radio on it.
class FarEnd {
public:
    FarEnd()
        : master(posix_openpt(O_RDWR | O_NOCTTY)) {
        EXPECT_GE(master, 0);
        EXPECT_EQ(grantpt(master), 0);
        EXPECT_EQ(unlockpt(master), 0);
        device = ptsname(master);
    }
    ~FarEnd() { HangUp(); }
    void Send(const Bytes& bytes) {
        ASSERT_EQ(write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    Bytes Receive() {
        Bytes bytes(64);
        const ssize_t count = read(master, bytes.data(), bytes.size());
        bytes.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
        return bytes;
    }
    void HangUp() {
        if (master >= 0)
            close(master);
        master = -1;
    }

    int master;
    std::string device;
};

// Records the events and takes the input as the link engine does.
struct Recorder : LinkEvents {
    explicit Recorder(PosixSerialPort& port)
        : port(port) {}
    void OnLinkReceive() override { received.push_back(port.TakeAllInput()); }
    void OnReplyTimeout() override { ++timeouts; }
    void OnPortError(const std::string& reason) override { errors.push_back(reason); }

    PosixSerialPort& port;
    std::vector<Bytes> received;
    int timeouts = 0;
    std::vector<std::string> errors;
};

struct PortRig {
    PortRig() {
        port.SetEventHandler(&events);
        timer.SetEventHandler(&events);
        EXPECT_TRUE(port.Open(0, radio.device)) << port.LastError();
    }
    // Runs the loop until `done` or the safety timer fires.
    void RunUntil(const std::function<bool()>& done) {
        const int before = events.timeouts;
        timer.Start(2000);
        RunLinkLoop(port, timer, [&] { return done() || events.timeouts > before; });
        timer.Stop();
    }

    FarEnd radio;
    PosixSerialPort port;
    PosixReplyTimer timer;
    Recorder events{port};
};

TEST(PosixSerialPort, ReceiveEventWaitsForTheThresholdAndHandsOverEverything) {
    PortRig rig;
    rig.port.SetReceiveThreshold(22);
    rig.radio.Send(Bytes(10, 0x57));
    // Ten bytes are not enough: the loop only ends by its safety timer.
    rig.timer.Start(100);
    RunLinkLoop(rig.port, rig.timer, [&] { return rig.events.timeouts > 0; });
    EXPECT_TRUE(rig.events.received.empty());
    rig.radio.Send(Bytes(13, 0x06));
    rig.RunUntil([&] { return !rig.events.received.empty(); });
    ASSERT_EQ(rig.events.received.size(), 1u);
    EXPECT_EQ(rig.events.received[0].size(), 23u); // the whole buffer, the extra byte included
}

TEST(PosixSerialPort, ClearedBuffersDropWhatArrivedBefore) {
    PortRig rig;
    rig.radio.Send({0x51, 0x58});
    usleep(20'000);
    rig.port.ClearBuffers();
    EXPECT_TRUE(rig.port.TakeAllInput().empty());
    ASSERT_TRUE(rig.port.Write({0x02}));
    EXPECT_EQ(rig.radio.Receive(), Bytes{0x02});
}

TEST(PosixSerialPort, HangUpClosesThePortAndIsReportedOnce) {
    PortRig rig;
    rig.radio.Send({0x06});
    usleep(20'000);
    rig.radio.HangUp();
    rig.RunUntil([&] { return !rig.events.errors.empty(); });
    EXPECT_EQ(rig.events.errors.size(), 1u);
    EXPECT_FALSE(rig.port.IsOpen());
    EXPECT_FALSE(rig.port.Write({0x02}));
    // With the port closed and no timer running nothing can happen: the loop says so.
    EXPECT_FALSE(RunLinkLoop(rig.port, rig.timer, [] { return false; }));
}

TEST(PosixSerialPort, SecondOpenerOfTheSameDeviceIsRefused) {
    PortRig rig;
    PosixSerialPort other;
    EXPECT_FALSE(other.Open(0, rig.radio.device));
    EXPECT_NE(other.LastError().find("in use"), std::string::npos) << other.LastError();
    rig.port.Close();
    EXPECT_TRUE(other.Open(0, rig.radio.device)) << other.LastError();
}

TEST(PosixReplyTimer, FiresOnceAfterItsDeadlineAndNotAfterStop) {
    PortRig rig;
    rig.timer.Start(30);
    const auto started = PosixReplyTimer::Clock::now();
    RunLinkLoop(rig.port, rig.timer, [&] { return rig.events.timeouts > 0; });
    EXPECT_GE(PosixReplyTimer::Clock::now() - started, 30ms);
    EXPECT_FALSE(rig.timer.IsActive());
    rig.timer.FireIfDue(PosixReplyTimer::Clock::now() + 1s);
    EXPECT_EQ(rig.events.timeouts, 1);
    rig.timer.Start(0);
    rig.timer.Stop();
    rig.timer.FireIfDue(PosixReplyTimer::Clock::now() + 1s);
    EXPECT_EQ(rig.events.timeouts, 1);
}

} // namespace
} // namespace krv
