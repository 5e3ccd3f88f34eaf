#include "platform/serial_port_qt.h"

#include "platform/posix/port_names.h"

#include <QMetaObject>

#include <cerrno>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>

namespace krv {
namespace {

// A frame is at most 22 bytes, 23 ms at 9600 baud: a port that takes longer is stuck.
constexpr int kDrainLimitMs = 1000;

// Errors after which the port is of no further use. Qt keeps reporting a vanished device
// (an unplugged adapter, a closed pseudo-terminal) thousands of times a second until it is
// closed, so the first of them closes it.
bool IsFatal(QSerialPort::SerialPortError error) {
    switch (error) {
    case QSerialPort::ResourceError:
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
    case QSerialPort::UnknownError:
        return true;
    default:
        return false;
    }
}

// Qt reports a device it may not open and one another program holds with the same error; the
// device's permission bits tell them apart.
PortOpenFailure FailureOfOpen(QSerialPort::SerialPortError error, const std::string& device) {
    if (error != QSerialPort::PermissionError)
        return PortOpenFailure::Unavailable;
    if (access(device.c_str(), R_OK | W_OK) != 0 && (errno == EACCES || errno == EPERM))
        return PortOpenFailure::PermissionDenied;
    return PortOpenFailure::InUse;
}

} // namespace

SerialPortQt::SerialPortQt() {
    QObject::connect(&port, &QSerialPort::readyRead, &port, [this] { OnReadyRead(); });
    QObject::connect(&port, &QSerialPort::errorOccurred, &port,
                     [this](QSerialPort::SerialPortError error) { OnError(error); });
}

SerialPortQt::~SerialPortQt() {
    QObject::disconnect(&port, nullptr, nullptr, nullptr);
    port.close();
}

bool SerialPortQt::Open(int portNumber, const std::string& devicePath) {
    Close();
    device = devicePath.empty() ? DeviceOfComNumber(portNumber) : devicePath;
    openFailure = PortOpenFailure::Unavailable;
    if (device.empty()) {
        lastError = "COM" + std::to_string(portNumber) + " is not a serial port";
        return false;
    }
    port.setPortName(QString::fromStdString(device));
    port.setBaudRate(QSerialPort::Baud9600);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    failing = false;
    opening = true;
    const bool opened = port.open(QIODevice::ReadWrite);
    opening = false;
    if (!opened) {
        openFailure = FailureOfOpen(port.error(), device);
        lastError = device + ": " + port.errorString().toStdString();
        return false;
    }
    // The command line's lock: Qt's own lock file and exclusive mode do not stop a copy of the
    // command line run by the superuser, nor this program under the superuser.
    if (flock(static_cast<int>(port.handle()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        port.close();
        openFailure = PortOpenFailure::InUse;
        lastError = device + ": in use by another program";
        return false;
    }
    // Whatever waited on the device from before is no reply to anything this connection sends.
    port.clear(QSerialPort::Input);
    lastError.clear();
    threshold = 1;
    return true;
}

void SerialPortQt::Close() {
    if (port.isOpen())
        port.close();
}

bool SerialPortQt::IsOpen() const {
    return port.isOpen();
}

void SerialPortQt::Drain() {
    // Qt's own buffer first, then the driver's: the frame has left once both are empty.
    while (port.isOpen() && port.bytesToWrite() > 0) {
        if (!port.waitForBytesWritten(kDrainLimitMs))
            return;
    }
    if (port.isOpen())
        while (tcdrain(static_cast<int>(port.handle())) != 0 && errno == EINTR) {
        }
}

void SerialPortQt::SetReceiveThreshold(std::size_t count) {
    threshold = count == 0 ? 1 : count;
}

bool SerialPortQt::Write(const Bytes& bytes) {
    if (!port.isOpen() || failing)
        return false;
    const auto size = static_cast<qint64>(bytes.size());
    if (port.write(reinterpret_cast<const char*>(bytes.data()), size) != size)
        return false;
    port.flush(); // hand the frame to the driver now rather than on the next event loop turn
    return true;
}

Bytes SerialPortQt::TakeAllInput() {
    const QByteArray input = port.readAll();
    return Bytes(input.begin(), input.end());
}

void SerialPortQt::OnReadyRead() {
    if (!failing && events != nullptr && port.bytesAvailable() >= static_cast<qint64>(threshold))
        events->OnLinkReceive();
}

void SerialPortQt::OnError(QSerialPort::SerialPortError error) {
    if (opening || failing || !IsFatal(error) || !port.isOpen())
        return;
    failing = true;
    lastError = "lost " + device + " (" + port.errorString().toStdString() + ")";
    // Closed on the next event loop turn: the error may come from inside QSerialPort's own
    // notifier, which must not be torn down under it.
    QMetaObject::invokeMethod(
        &port, [this] { GiveUp(); }, Qt::QueuedConnection);
}

void SerialPortQt::GiveUp() {
    if (!failing)
        return; // reopened in between
    port.close();
    port.clearError();
    if (events != nullptr)
        events->OnPortError(lastError);
}

} // namespace krv
