/*
 * Wraps one end of a pseudo-terminal for end-to-end tests. The constructor opens and configures
 * the device, Send writes whole buffers, Receive collects a reply within a deadline, and Exchange
 * runs the two in that order. Once a read sees end of file or a hard error, hungUp stays set and
 * every later Receive returns empty at once. ReadRequestFrame and DataFrame build the byte frames
 * the tests send.
 */
#include "e2e/support/pty_port.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace krv::test {

PtyPort::PtyPort(const std::string& device) {
    // Opened non-blocking so read and write return at once and poll alone does the waiting;
    // O_NOCTTY keeps the device from becoming the test's controlling terminal.
    fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        throw std::runtime_error("cannot open " + device);
    termios settings{};
    tcgetattr(fd, &settings);
    // Raw mode turns off echo, line buffering and byte translation, so frames pass through
    // unchanged.
    cfmakeraw(&settings);
    tcsetattr(fd, TCSANOW, &settings);
    // Drops anything queued before the test starts.
    tcflush(fd, TCIOFLUSH);
}

PtyPort::~PtyPort() {
    if (fd >= 0)
        ::close(fd);
}

void PtyPort::Send(std::span<const std::uint8_t> bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.data() + sent, bytes.size() - sent);
        // A full buffer or an interrupt retries at once without advancing.
        if (count < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (count < 0)
            throw std::runtime_error("write to the simulator failed");
        sent += static_cast<std::size_t>(count);
    }
}

Bytes PtyPort::Receive(std::size_t count, std::chrono::milliseconds limit) {
    Bytes received;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (received.size() < count && !hungUp) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd poll{fd, POLLIN, 0};
        if (::poll(&poll, 1, static_cast<int>(left.count())) <= 0)
            continue;
        std::uint8_t buffer[256];
        // Reads no more than is still wanted, so bytes past count stay queued for the next
        // Receive.
        const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, count - received.size()));
        if (n > 0)
            received.insert(received.end(), buffer, buffer + n);
        else if (n == 0 || (errno != EAGAIN && errno != EINTR))
            hungUp = true;
    }
    return received;
}

Bytes PtyPort::Exchange(std::span<const std::uint8_t> frame, std::size_t count,
                        std::chrono::milliseconds limit) {
    Send(frame);
    return Receive(count, limit);
}

Bytes ReadRequestFrame(std::uint16_t address, std::uint8_t length) {
    return {0x52, static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address),
            length};
}

Bytes DataFrame(std::uint16_t address, std::span<const std::uint8_t> data) {
    // Byte by byte: gcc 12 misreads a bulk copy into a four-byte vector as an overflow.
    Bytes frame{0x57, static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address),
                static_cast<std::uint8_t>(data.size())};
    for (const std::uint8_t byte : data)
        frame.push_back(byte);
    unsigned sum = 0;
    // The checksum is the low byte of the sum of every byte after the first; address 0x0010 with
    // data {1, 2} sums 0x00+0x10+0x02+0x01+0x02 = 0x15.
    for (std::size_t i = 1; i < frame.size(); ++i)
        sum += frame[i];
    frame.push_back(static_cast<std::uint8_t>(sum));
    frame.push_back(0x06);
    return frame;
}

} // namespace krv::test
