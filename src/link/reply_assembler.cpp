/*
 * Gathers the bytes that arrive from the port and takes out the reply the current step waits for.
 * Expect sets the awaited kind and empties the buffer, and Add appends. Next asks FitAtStart
 * whether the buffer's front is a complete reply, the unfinished start of one, or neither; in the
 * last case it drops one byte and counts it for TakeSkipped. Missing works from the same lengths
 * to tell how many bytes are still to come.
 */
#include "link/reply_assembler.h"

#include "link/link_frames.h"

#include <algorithm>
#include <utility>

namespace krv {
namespace {

constexpr std::size_t kAddressEnd = 3; // command and the two address bytes
constexpr std::size_t kLengthIndex = 3;
constexpr int kShortestDataBlock = 16;

} // namespace

void ReplyAssembler::Expect(const ExpectedReply& reply) {
    expected = reply;
    pending.clear();
}

void ReplyAssembler::Add(std::span<const std::uint8_t> bytes) {
    pending.insert(pending.end(), bytes.begin(), bytes.end());
}

std::size_t ReplyAssembler::TakeSkipped() {
    return std::exchange(skipped, 0);
}

// Next calls this only while pending is non-empty, so bytes[0] exists; `length` gets the reply's
// full size once it is known.
ReplyAssembler::Fit ReplyAssembler::FitAtStart(std::size_t& length) const {
    using Kind = ExpectedReply::Kind;
    const std::span<const std::uint8_t> bytes(pending);
    switch (expected.kind) {
    // With nothing awaited, every byte is Wrong, so Next discards all that arrives.
    case Kind::Nothing:
        return Fit::Wrong;
    case Kind::Acknowledge:
        length = 1;
        return bytes[0] == kAck || bytes[0] == kResend ? Fit::Complete : Fit::Wrong;
    case Kind::WakeupAck: {
        const std::size_t n = std::min(bytes.size(), kWakeupAck.size());
        if (!std::equal(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n),
                        kWakeupAck.begin()))
            return Fit::Wrong;
        length = kWakeupAck.size();
        // Only the first two of the three bytes in, and both matching, gives Partial.
        return n == length ? Fit::Complete : Fit::Partial;
    }
    case Kind::Identification:
        length = kIdentLength;
        if (bytes[0] != kIdentMarker)
            return Fit::Wrong;
        if (bytes.size() < length)
            return Fit::Partial;
        return IsIdentificationBlock(bytes.first(length)) ? Fit::Complete : Fit::Wrong;
    case Kind::DataFrame:
        break;
    }
    // A data frame: every header byte that has come must be the awaited one.
    const std::uint8_t header[kAddressEnd] = {kDataCommand,
                                              static_cast<std::uint8_t>(expected.address >> 8),
                                              static_cast<std::uint8_t>(expected.address & 0xFF)};
    const std::size_t headerBytes = std::min(bytes.size(), kAddressEnd);
    if (!std::equal(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(headerBytes),
                    header))
        return Fit::Wrong;
    // Before the length byte arrives, the size is judged from the request: kAnyLength (-1) or
    // anything under 16 counts as 16.
    length = static_cast<std::size_t>(std::max(expected.length, kShortestDataBlock)) +
             kDataFrameOverhead;
    if (bytes.size() <= kLengthIndex)
        return Fit::Partial;
    const int lengthByte = bytes[kLengthIndex];
    const bool anyLength = expected.length == ExpectedReply::kAnyLength;
    // With kAnyLength, any length byte of 16 or more is accepted; otherwise it must equal the
    // requested length exactly.
    if (anyLength ? lengthByte < kShortestDataBlock : lengthByte != expected.length)
        return Fit::Wrong;
    // From here on the size comes from the length byte actually received.
    length = static_cast<std::size_t>(lengthByte) + kDataFrameOverhead;
    if (bytes.size() < length)
        return Fit::Partial;
    return IsDataFrameFor(bytes.first(length), expected.address, lengthByte) ? Fit::Complete
                                                                             : Fit::Wrong;
}

std::optional<Bytes> ReplyAssembler::Next() {
    while (!pending.empty()) {
        std::size_t length = 0;
        switch (FitAtStart(length)) {
        case Fit::Complete: {
            Bytes reply(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(length));
            // Bytes after the reply stay in pending for the next call.
            pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(length));
            return reply;
        }
        case Fit::Partial:
            return std::nullopt;
        case Fit::Wrong:
            // Not the beginning of the awaited reply: perhaps it begins at the next byte.
            pending.erase(pending.begin());
            ++skipped;
            break;
        }
    }
    return std::nullopt;
}

// Nothing and Acknowledge keep a whole of 1. Never returns 0, so a caller always waits for at
// least one byte, even when pending already holds a whole reply.
std::size_t ReplyAssembler::Missing() const {
    using Kind = ExpectedReply::Kind;
    std::size_t whole = 1;
    switch (expected.kind) {
    case Kind::WakeupAck:
        whole = kWakeupAck.size();
        break;
    case Kind::Identification:
        whole = kIdentLength;
        break;
    case Kind::DataFrame:
        whole = static_cast<std::size_t>(std::max(expected.length, kShortestDataBlock)) +
                kDataFrameOverhead;
        if (pending.size() > kLengthIndex)
            whole = pending[kLengthIndex] + kDataFrameOverhead;
        break;
    default:
        break;
    }
    return whole > pending.size() ? whole - pending.size() : 1;
}

} // namespace krv
