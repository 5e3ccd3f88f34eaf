#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace krv::test {

using Bytes = std::vector<std::uint8_t>;

// The program's end of the simulator's terminal, opened with plain POSIX calls in raw mode.
class PtyPort {
public:
    explicit PtyPort(const std::string& device);
    ~PtyPort();
    PtyPort(const PtyPort&) = delete;
    PtyPort& operator=(const PtyPort&) = delete;

    void Send(std::span<const std::uint8_t> bytes);
    // Reads until `count` bytes have come, the line is hung up or `limit` has passed.
    Bytes Receive(std::size_t count, std::chrono::milliseconds limit);
    // Sends a frame and waits for a reply of `count` bytes.
    Bytes Exchange(std::span<const std::uint8_t> frame, std::size_t count,
                   std::chrono::milliseconds limit = std::chrono::seconds(2));
    // True once a read found the other end gone.
    bool HungUp() const { return hungUp; }

private:
    int fd = -1;
    bool hungUp = false;
};

// Frames as the program sends them.
Bytes ReadRequestFrame(std::uint16_t address, std::uint8_t length);
Bytes DataFrame(std::uint16_t address, std::span<const std::uint8_t> data);

} // namespace krv::test
