// The serial port contract for the windows' port on QSerialPort.

#include "app/ordinary_user.h"
#include "link/support/port_contract.h"
#include "link/support/pty_far_end.h"
#include "platform/posix/posix_serial_port.h"
#include "platform/serial_port_qt.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

namespace krv::test {
namespace {

// QSerialPort needs the event loop of an application to deliver its signals.
void EnsureApplication() {
    static int argc = 1;
    static char name[] = "serial_port_qt_test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

class QtHarness : public PtyFarEnd {
public:
    QtHarness() { EnsureApplication(); }
    SerialPort& Port() { return port; }
    void Pump(std::chrono::milliseconds time, const std::function<bool()>& done) {
        QElapsedTimer elapsed;
        elapsed.start();
        while (!done() && elapsed.elapsed() < time.count())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

private:
    SerialPortQt port;
};

using Ports = testing::Types<QtHarness>;
INSTANTIATE_TYPED_TEST_SUITE_P(Qt, SerialPortContract, Ports);

// Why a device would not open: another program holds it, or this user may not use it.
TEST(SerialPortQt, RefusedDeviceSaysWhy) {
    EnsureApplication();
    {
        // The command line has it, even when both run as the superuser.
        PtyFarEnd radio;
        PosixSerialPort commandLine;
        ASSERT_TRUE(commandLine.Open(0, radio.Device())) << commandLine.LastError();
        SerialPortQt port;
        EXPECT_FALSE(port.Open(0, radio.Device()));
        EXPECT_EQ(port.OpenFailure(), PortOpenFailure::InUse) << port.LastError();
        commandLine.Close();
        EXPECT_TRUE(port.Open(0, radio.Device())) << port.LastError();
    }
    {
        // A terminal program holds it exclusively.
        PtyFarEnd radio;
        ASSERT_EQ(chmod(radio.Device().c_str(), 0666), 0);
        const int holder = open(radio.Device().c_str(), O_RDWR | O_NOCTTY);
        ASSERT_GE(holder, 0);
        ASSERT_EQ(ioctl(holder, TIOCEXCL), 0);
        AsOrdinaryUser([&] {
            SerialPortQt port;
            EXPECT_FALSE(port.Open(0, radio.Device()));
            EXPECT_EQ(port.OpenFailure(), PortOpenFailure::InUse) << port.LastError();
        });
        close(holder);
    }
    {
        PtyFarEnd radio;
        ASSERT_EQ(chmod(radio.Device().c_str(), 0), 0);
        AsOrdinaryUser([&] {
            SerialPortQt port;
            EXPECT_FALSE(port.Open(0, radio.Device()));
            EXPECT_EQ(port.OpenFailure(), PortOpenFailure::PermissionDenied) << port.LastError();
        });
    }
    SerialPortQt port;
    EXPECT_FALSE(port.Open(0, "/dev/krv-no-such-device"));
    EXPECT_EQ(port.OpenFailure(), PortOpenFailure::Unavailable);
}

} // namespace
} // namespace krv::test
