#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace krv::sim {

// The frames the program sends to the radio.
enum class FrameKind {
    Wakeup,        // 50 52 4F 47 52 41 4D ("PROGRAM")
    FactoryWakeup, // 64 68 02 48 8D 04 23
    IdentRequest,  // 02
    ReadRequest,   // 52, address high, address low, length
    DataFrame,     // 57, address high, address low, length, data, checksum, 06
    End            // 45 4E 44 ("END")
};

struct ReceivedFrame {
    FrameKind kind;
    std::vector<std::uint8_t> bytes;
};

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::uint8_t kAck = 0x06;
inline constexpr std::uint8_t kResend = 0x0A;
inline constexpr std::uint8_t kDataMark = 0x57;
inline constexpr std::uint8_t kReadMark = 0x52;
inline constexpr std::size_t kDataFrameOverhead = 6; // mark, address (2), length, checksum, 06

// Sum of a data frame's address, length and data bytes, modulo 256.
std::uint8_t DataChecksum(std::span<const std::uint8_t> frame);

// A complete data frame for `data` at `address`.
Bytes BuildDataFrame(std::uint16_t address, std::span<const std::uint8_t> data);

// True when a data frame ends with 06 and carries the right checksum.
bool DataFrameIntact(std::span<const std::uint8_t> frame);

inline std::uint16_t FrameAddress(std::span<const std::uint8_t> frame) {
    return static_cast<std::uint16_t>(frame[1] << 8 | frame[2]);
}

// Cuts the byte stream from the program into frames. The line carries no delimiters, so a frame
// is recognised by its first byte; a byte that cannot start or continue a frame is dropped and
// recognition starts again at the next byte.
class FrameSplitter {
public:
    // Takes one byte; returns the frames it completes (usually none or one).
    std::vector<ReceivedFrame> Push(std::uint8_t byte);
    // Forgets a partly received frame (the sender gave up on it).
    void DropPartial();
    bool HasPartial() const { return !pending.empty(); }
    // The bytes dropped since the last call.
    Bytes TakeDiscarded();

private:
    enum class Match { Complete, Incomplete, Mismatch };
    Match MatchPending(FrameKind& kind, std::size_t& length) const;

    Bytes pending;
    Bytes discarded;
};

} // namespace krv::sim
