#pragma once

#include "radio_frames.h"

#include <chrono>
#include <deque>
#include <optional>

namespace krv::sim {

using Clock = std::chrono::steady_clock;

// The pace of a serial line: 10 bits per byte (start, 8 data, stop) at a given baud rate. The
// pseudo-terminal moves bytes instantly, so the simulator keeps the line's timetable itself:
// received bytes count as arrived only when they would have crossed the line, and a reply is
// handed over only once all its bytes would have crossed it.
class PacedLine {
public:
    explicit PacedLine(int baud); // 0: no pacing

    // When the last of `count` bytes, read from the terminal at `readAt`, has crossed the line.
    Clock::time_point Received(std::size_t count, Clock::time_point readAt);

    // Queues bytes to send, the first not before `earliest`. A non-zero `splitPause` sends the
    // second half only that long after the first.
    void Send(const Bytes& bytes, Clock::time_point earliest,
              Clock::duration splitPause = Clock::duration::zero());
    // The queued bytes whose time has come.
    Bytes TakeDue(Clock::time_point now);
    // When the next queued byte is due; nothing when the queue is empty.
    std::optional<Clock::time_point> NextDue() const;
    bool Idle() const { return queue.empty(); }

    Clock::duration ByteTime() const { return byteTime; }

private:
    struct QueuedByte {
        std::uint8_t value;
        Clock::time_point due;
    };

    Clock::duration byteTime;
    Clock::time_point receiveFreeAt;
    Clock::time_point sendFreeAt;
    std::deque<QueuedByte> queue;
};

} // namespace krv::sim
