/*
 * Runs the link on a POSIX terminal device with non-blocking I/O. Open turns a COM number or path
 * into a device, opens it, checks that it is a terminal, locks it, makes it exclusive and sets the
 * line; any failure closes it and leaves lastError and openFailure. Received bytes collect in
 * `input` through ReadAvailable. RunLinkLoop sleeps in ppoll until the device has bytes or the
 * reply timer is due, passes the poll result to ServiceInput, which reports received bytes and a
 * lost device, then lets the timer fire.
 */
#include "platform/posix/posix_serial_port.h"

#include "platform/posix/port_names.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace krv {
namespace {

// A frame is at most 22 bytes, so a device that takes none of them for this long is stuck.
constexpr int kWriteStallMs = 1000;

// Reads errno when called, so it must come straight after the failing call.
std::string SystemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// 9600 baud, 8 data bits, no parity, 1 stop bit, raw bytes, no flow control; reads never wait.
bool ConfigureLine(int fd) {
    termios settings{};
    if (tcgetattr(fd, &settings) != 0)
        return false;
    cfmakeraw(&settings);
    settings.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
    // CLOCAL ignores the modem status lines, and CREAD turns the receiver on.
    settings.c_cflag |= CS8 | CLOCAL | CREAD;
    settings.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    // With VMIN and VTIME 0, read returns at once with what is waiting, 0 when nothing is, which
    // ReadAvailable takes as done.
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 0;
    if (cfsetispeed(&settings, B9600) != 0 || cfsetospeed(&settings, B9600) != 0)
        return false;
    return tcsetattr(fd, TCSANOW, &settings) == 0;
}

// What an errno from opening or locking a device means to the user.
PortOpenFailure FailureOfError(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return PortOpenFailure::PermissionDenied;
    case EBUSY:       // another opener made it exclusive (TIOCEXCL)
    case EWOULDBLOCK: // another copy of this program holds its lock
        return PortOpenFailure::InUse;
    default:
        return PortOpenFailure::Unavailable;
    }
}

} // namespace

PosixSerialPort::~PosixSerialPort() {
    CloseDevice();
}

bool PosixSerialPort::Open(int portNumber, const std::string& devicePath) {
    Close();
    // A given path takes precedence over the port number.
    device = devicePath.empty() ? DeviceOfComNumber(portNumber) : devicePath;
    openFailure = PortOpenFailure::Unavailable;
    if (device.empty()) {
        lastError = "COM" + std::to_string(portNumber) + " is not a serial port";
        return false;
    }
    // O_NONBLOCK keeps open, read and write from waiting; O_NOCTTY keeps the device from becoming
    // the controlling terminal.
    const int opened = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0) {
        openFailure = FailureOfError(errno);
        lastError = openFailure == PortOpenFailure::InUse ? device + ": in use by another program"
                                                          : SystemError(device);
        return false;
    }
    std::string failure;
    // The checks run in order and the first failure wins; only the lock step changes openFailure.
    if (!isatty(opened)) {
        failure = device + ": not a serial port";
    } else if (flock(opened, LOCK_EX | LOCK_NB) != 0) {
        openFailure = FailureOfError(errno);
        failure = errno == EWOULDBLOCK ? device + ": in use by another program"
                                       : SystemError(device + ": cannot lock");
    } else if (ioctl(opened, TIOCEXCL) != 0) {
        failure = SystemError(device + ": cannot open exclusively");
    } else if (!ConfigureLine(opened)) {
        failure = SystemError(device + ": cannot set 9600,N,8,1");
    }
    if (!failure.empty()) {
        ::close(opened);
        lastError = failure;
        return false;
    }
    // Bytes queued in either direction before this open are discarded.
    tcflush(opened, TCIOFLUSH);
    fd = opened;
    input.clear();
    threshold = 1;
    lastError.clear();
    return true;
}

void PosixSerialPort::CloseDevice() {
    if (fd < 0)
        return;
    // Exclusive mode is cleared before closing.
    ioctl(fd, TIOCNXCL);
    ::close(fd); // also releases the lock
    fd = -1;
}

void PosixSerialPort::Close() {
    CloseDevice();
    input.clear();
}

void PosixSerialPort::Drain() {
    if (fd < 0)
        return;
    // A tcdrain interrupted by a signal is retried; any other error ends the wait.
    while (tcdrain(fd) != 0 && errno == EINTR) {
    }
}

void PosixSerialPort::SetReceiveThreshold(std::size_t count) {
    // A threshold of 0 becomes 1, so a notification needs at least one byte.
    threshold = count == 0 ? 1 : count;
}

bool PosixSerialPort::Write(const Bytes& bytes) {
    std::size_t sent = 0;
    // A partial write continues from `sent`. When the driver takes nothing, it waits up to
    // kWriteStallMs for room; a timeout, error or hang-up fails the write. A closed port gives
    // false.
    while (fd >= 0 && sent < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.data() + sent, bytes.size() - sent);
        if (count > 0) {
            sent += static_cast<std::size_t>(count);
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && errno != EAGAIN)
            return false;
        pollfd writable{fd, POLLOUT, 0};
        if (poll(&writable, 1, kWriteStallMs) <= 0 || (writable.revents & (POLLERR | POLLHUP)))
            return false;
    }
    return fd >= 0;
}

bool PosixSerialPort::ReadAvailable() {
    std::array<std::uint8_t, 4096> buffer{};
    for (;;) {
        const ssize_t count = ::read(fd, buffer.data(), buffer.size());
        if (count > 0) {
            input.insert(input.end(), buffer.begin(), buffer.begin() + count);
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        // Count 0 and EAGAIN both mean the device is empty for now.
        if (count == 0 || errno == EAGAIN)
            return true;
        lastError = SystemError("lost " + device);
        return false;
    }
}

Bytes PosixSerialPort::TakeAllInput() {
    // Pulls in what the driver holds first, so the caller gets every byte received so far, and
    // leaves `input` empty.
    if (fd >= 0)
        ReadAvailable(); // a failure shows as a hang-up on the next wait
    Bytes all;
    all.swap(input);
    return all;
}

void PosixSerialPort::ServiceInput(short pollEvents) {
    if (fd < 0)
        return;
    bool lost = !ReadAvailable();
    // Hang-up flags count only after a successful read; a failed read has already set lastError.
    if (!lost && (pollEvents & (POLLHUP | POLLERR | POLLNVAL))) {
        lost = true;
        lastError = "lost " + device + " (hung up)";
    }
    if (lost)
        CloseDevice(); // keeps the bytes that came before the hang-up
    // OnLinkReceive comes before OnPortError, so the last bytes are handed on first; below the
    // threshold they stay for TakeAllInput.
    if (!input.empty() && input.size() >= threshold && events != nullptr)
        events->OnLinkReceive();
    if (lost && events != nullptr)
        events->OnPortError(lastError);
}

bool RunLinkLoop(PosixSerialPort& port, PosixReplyTimer& timer,
                 const std::function<bool()>& finished) {
    using Clock = PosixReplyTimer::Clock;
    while (!finished()) {
        const auto deadline = timer.Deadline();
        // With no open port and no deadline, no event can ever come.
        if (!port.IsOpen() && !deadline)
            return false;
        timespec wait{};
        if (deadline) {
            // A deadline already past waits 0; 250 ms left gives {0, 250000000}.
            const auto left = std::max(*deadline - Clock::now(), Clock::duration::zero());
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
            wait = {static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
        }
        pollfd device{port.Descriptor(), POLLIN, 0};
        // With the port closed, ppoll watches nothing and only sleeps until the deadline.
        const nfds_t count = port.IsOpen() ? 1 : 0;
        // No deadline means waiting on the device alone, with no timeout; a signal (EINTR) only
        // repeats the loop.
        const int ready = ppoll(&device, count, deadline ? &wait : nullptr, nullptr);
        if (ready < 0 && errno != EINTR)
            return false;
        if (ready > 0 && device.revents != 0)
            port.ServiceInput(device.revents);
        // Checked on every wake, whether data or the timeout woke it; FireIfDue does nothing
        // before the deadline.
        timer.FireIfDue(Clock::now());
    }
    return true;
}

} // namespace krv
