/*
 * Holds the wire format of the program's frames: the fixed byte sequences, the data frame
 * checksum, and the building and checking of data frames. FrameSplitter keeps received bytes in
 * pending until MatchPending says they form a complete frame. If they cannot start one, the first
 * byte moves to discarded for the caller to log.
 */
#include "radio_frames.h"

#include "codeplug/codeplug_image.h"

#include <algorithm>
#include <array>

namespace krv::sim {
namespace {

struct FixedFrame {
    FrameKind kind;
    std::span<const std::uint8_t> bytes;
};

constexpr std::array<std::uint8_t, 7> kWakeupBytes{0x50, 0x52, 0x4F, 0x47, 0x52, 0x41, 0x4D};
constexpr std::array<std::uint8_t, 7> kFactoryWakeupBytes{0x64, 0x68, 0x02, 0x48, 0x8D, 0x04, 0x23};
constexpr std::array<std::uint8_t, 1> kIdentRequestBytes{0x02};
constexpr std::array<std::uint8_t, 3> kEndBytes{0x45, 0x4E, 0x44};

constexpr std::array<FixedFrame, 4> kFixedFrames{{
    {FrameKind::Wakeup, kWakeupBytes},
    {FrameKind::FactoryWakeup, kFactoryWakeupBytes},
    {FrameKind::IdentRequest, kIdentRequestBytes},
    {FrameKind::End, kEndBytes},
}};

constexpr std::size_t kHeaderLength = 4; // mark, address (2), length

} // namespace

// Sums bytes 1 to 3 + length, that is address, length and data, and the cast keeps the low eight
// bits; the frame must hold at least that many bytes. Address 0x0040 with data 01 02: 00 + 40 + 02
// + 01 + 02 = 45.
std::uint8_t DataChecksum(std::span<const std::uint8_t> frame) {
    const std::size_t length = frame[3];
    unsigned sum = 0;
    for (std::size_t i = 1; i < 4 + length; ++i)
        sum += frame[i];
    return static_cast<std::uint8_t>(sum);
}

Bytes BuildDataFrame(std::uint16_t address, std::span<const std::uint8_t> data) {
    Bytes frame(data.size() + kDataFrameOverhead);
    frame[0] = kDataMark;
    frame[1] = static_cast<std::uint8_t>(address >> 8);
    frame[2] = static_cast<std::uint8_t>(address & 0xFF);
    frame[3] = static_cast<std::uint8_t>(data.size());
    std::copy(data.begin(), data.end(), frame.begin() + 4);
    frame[frame.size() - 2] = DataChecksum(frame);
    frame.back() = kAck;
    return frame;
}

bool DataFrameIntact(std::span<const std::uint8_t> frame) {
    // The size test comes first so frame[3] is only read from a frame long enough to have it. The
    // declared length must match exactly, so 2 data bytes need an 8-byte frame.
    if (frame.size() < kDataFrameOverhead || frame.size() != frame[3] + kDataFrameOverhead)
        return false;
    return frame.back() == kAck && frame[frame.size() - 2] == DataChecksum(frame);
}

FrameSplitter::Match FrameSplitter::MatchPending(FrameKind& kind, std::size_t& length) const {
    const std::uint8_t first = pending.front();
    // Only the first fixed frame whose first byte matches is tried; a differing later byte makes
    // the whole pending run a mismatch.
    for (const FixedFrame& fixed : kFixedFrames) {
        if (fixed.bytes.front() != first)
            continue;
        const std::size_t n = std::min(pending.size(), fixed.bytes.size());
        if (!std::equal(pending.begin(), pending.begin() + n, fixed.bytes.begin()))
            return Match::Mismatch;
        kind = fixed.kind;
        length = fixed.bytes.size();
        return n == length ? Match::Complete : Match::Incomplete;
    }
    if (first != kReadMark && first != kDataMark)
        return Match::Mismatch;
    kind = first == kReadMark ? FrameKind::ReadRequest : FrameKind::DataFrame;
    if (pending.size() < kHeaderLength)
        return Match::Incomplete;
    // A header that points outside the memory is line noise, not a frame: recognition
    // starts again after its first byte.
    const std::size_t address = FrameAddress(pending);
    const std::size_t blockLength = pending[3];
    if (blockLength == 0 || address + blockLength > CodeplugImage::kSize)
        return Match::Mismatch;
    // A read request is only its header; a data frame with length 0x10 needs 16 + 6 = 22 bytes
    // before it is Complete.
    length = kind == FrameKind::ReadRequest ? kHeaderLength : blockLength + kDataFrameOverhead;
    return pending.size() >= length ? Match::Complete : Match::Incomplete;
}

std::vector<ReceivedFrame> FrameSplitter::Push(std::uint8_t byte) {
    pending.push_back(byte);
    std::vector<ReceivedFrame> frames;
    // After each dropped byte or completed frame the rest is matched again: with pending 45 02,
    // the 45 fails the END prefix and is discarded, then 02 alone completes an ident request.
    while (!pending.empty()) {
        FrameKind kind{};
        std::size_t length = 0;
        const Match match = MatchPending(kind, length);
        if (match == Match::Mismatch) {
            discarded.push_back(pending.front());
            pending.erase(pending.begin());
        } else if (match == Match::Complete) {
            frames.push_back({kind, Bytes(pending.begin(), pending.begin() + length)});
            pending.erase(pending.begin(), pending.begin() + length);
        } else {
            break;
        }
    }
    return frames;
}

void FrameSplitter::DropPartial() {
    // The abandoned bytes go to discarded, so TakeDiscarded still reports them.
    discarded.insert(discarded.end(), pending.begin(), pending.end());
    pending.clear();
}

Bytes FrameSplitter::TakeDiscarded() {
    Bytes taken;
    taken.swap(discarded);
    return taken;
}

} // namespace krv::sim
