#include "sim_runner.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace krv::sim {

std::string RunOnTerminal(RadioLine& line, PseudoTerminal& terminal,
                          const volatile std::sig_atomic_t& stop, const sigset_t& waitMask) {
    std::array<std::uint8_t, 4096> buffer{};
    while (stop == 0) {
        if (line.HangUpRequested() && line.Idle())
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
            std::this_thread::sleep_for(std::chrono::milliseconds(10)); // we hold the slave
        if (poll.revents & POLLIN) {
            const ssize_t count = ::read(terminal.MasterFd(), buffer.data(), buffer.size());
            if (count > 0)
                line.Receive(std::span(buffer.data(), static_cast<std::size_t>(count)),
                             Clock::now());
        }
        // Each piece in a write of its own, so that the program receives it apart from the next.
        while (const auto piece = line.TakeDue(Clock::now())) {
            // Bytes the terminal cannot take (nobody reads the other end) are lost, as on a line.
            if (::write(terminal.MasterFd(), piece->data(), piece->size()) < 0 && errno != EAGAIN &&
                errno != EIO)
                return std::string("writing to the line failed: ") + std::strerror(errno);
        }
    }
    return {};
}

} // namespace krv::sim
