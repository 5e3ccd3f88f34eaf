// The serial port contract for the windows' port on QSerialPort.

#include "link/support/port_contract.h"
#include "link/support/pty_far_end.h"
#include "platform/serial_port_qt.h"

#include <QCoreApplication>
#include <QElapsedTimer>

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

} // namespace
} // namespace krv::test
