// The command line's serial port and reply timer on a pseudo-terminal pair: what only this port
// does beyond the serial port contract (tests/link/port_contract_test.cpp), and how its loop
// delivers the timer.

#include "app/ordinary_user.h"
#include "platform/posix/posix_serial_port.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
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

TEST(PosixSerialPort, SecondOpenerOfTheSameDeviceIsRefused) {
    PortRig rig;
    PosixSerialPort other;
    EXPECT_FALSE(other.Open(0, rig.radio.device));
    EXPECT_EQ(other.OpenFailure(), PortOpenFailure::InUse);
    EXPECT_NE(other.LastError().find("in use"), std::string::npos) << other.LastError();
    rig.port.Close();
    EXPECT_TRUE(other.Open(0, rig.radio.device)) << other.LastError();
}

// A device held exclusively by a program that takes no lock (a terminal program) refuses every
// other opener but the superuser, who is not asked.
TEST(PosixSerialPort, DeviceHeldExclusivelyByAnotherProgramIsInUse) {
    FarEnd radio;
    ASSERT_EQ(chmod(radio.device.c_str(), 0666), 0);
    const int holder = open(radio.device.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(ioctl(holder, TIOCEXCL), 0);
    test::AsOrdinaryUser([&] {
        PosixSerialPort port;
        EXPECT_FALSE(port.Open(0, radio.device));
        EXPECT_EQ(port.OpenFailure(), PortOpenFailure::InUse) << port.LastError();
        EXPECT_NE(port.LastError().find("in use by another program"), std::string::npos)
            << port.LastError();
    });
    close(holder);
}

TEST(PosixSerialPort, DeviceThisUserMayNotOpenIsPermissionDenied) {
    FarEnd radio;
    ASSERT_EQ(chmod(radio.device.c_str(), 0), 0);
    test::AsOrdinaryUser([&] {
        PosixSerialPort port;
        EXPECT_FALSE(port.Open(0, radio.device));
        EXPECT_EQ(port.OpenFailure(), PortOpenFailure::PermissionDenied) << port.LastError();
        EXPECT_FALSE(port.IsOpen());
    });
    // A device that does not exist is neither.
    PosixSerialPort port;
    EXPECT_FALSE(port.Open(0, "/dev/krv-no-such-device"));
    EXPECT_EQ(port.OpenFailure(), PortOpenFailure::Unavailable);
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
