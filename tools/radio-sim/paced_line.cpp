#include "paced_line.h"

#include <algorithm>

namespace krv::sim {
namespace {

constexpr long long kBitsPerByte = 10;

Clock::duration ByteTimeAt(int baud) {
    if (baud <= 0)
        return Clock::duration::zero();
    return std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(
        kBitsPerByte * std::chrono::nanoseconds(std::chrono::seconds(1)).count() / baud));
}

} // namespace

PacedLine::PacedLine(int baud)
    : byteTime(ByteTimeAt(baud)) {}

Clock::time_point PacedLine::Received(std::size_t count, Clock::time_point readAt) {
    receiveFreeAt = std::max(receiveFreeAt, readAt) + byteTime * static_cast<long long>(count);
    return receiveFreeAt;
}

void PacedLine::Send(const Bytes& bytes, Clock::time_point earliest, Clock::duration splitPause) {
    const std::size_t half = splitPause > Clock::duration::zero() ? bytes.size() / 2 : 0;
    Clock::time_point due = std::max(sendFreeAt, earliest);
    auto queuePart = [&](std::size_t from, std::size_t to) {
        // A part is handed over whole once its last byte would have crossed the line, as a USB
        // adapter passes on what it has gathered; only --split-replies cuts a reply.
        due += byteTime * static_cast<long long>(to - from);
        for (std::size_t i = from; i < to; ++i)
            queue.push_back({bytes[i], due});
    };
    if (half > 0) {
        queuePart(0, half);
        due += splitPause;
    }
    queuePart(half, bytes.size());
    sendFreeAt = due;
}

Bytes PacedLine::TakeDue(Clock::time_point now) {
    Bytes due;
    while (!queue.empty() && queue.front().due <= now) {
        due.push_back(queue.front().value);
        queue.pop_front();
    }
    return due;
}

std::optional<Clock::time_point> PacedLine::NextDue() const {
    if (queue.empty())
        return std::nullopt;
    return queue.front().due;
}

} // namespace krv::sim
