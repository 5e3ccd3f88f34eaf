/*
 * Builds and checks the byte frames of the programming line: read requests, data frames with their
 * checksum, and the radio's 16-byte identification block. A reply must pass IsDataFrameFor before
 * DataFrameBytes takes its data, and IsIdentificationBlock before ParseIdentification reads it,
 * because those two readers index into the bytes without checking their size.
 */
#include "link/link_frames.h"

#include <algorithm>

namespace krv {

namespace {

// Identification block layout.
constexpr std::size_t kModelOffset = 1;
constexpr std::size_t kModelLength = 7;
constexpr std::size_t kBandOffset = 8;
constexpr std::size_t kVersionOffset = 9;
constexpr std::size_t kVersionLength = 4;
constexpr std::size_t kOptionOffset = 13;
constexpr std::size_t kStatusOffset = 14;

// Option bits in OptionFlag order.
constexpr std::array<std::uint8_t, 4> kOptionMasks{0x80, 0x40, 0x20, 0x10};
constexpr std::uint8_t kKilledMask = 0x01;
constexpr std::uint8_t kStunnedMask = 0x02;

constexpr std::size_t kHeaderLength = 4;      // command, address high, address low, length
constexpr std::size_t kMinDataFrameSize = 22; // a 16-byte block with its header and trailer

// Both 00 and FF count as empty padding in the model and version fields.
bool IsBlankByte(std::uint8_t b) {
    return b == 0x00 || b == 0xFF;
}

} // namespace

// The address goes out high byte first, and only its low 16 bits and the low 8 bits of the length
// are sent: address 0x01A0 with length 16 gives 52 01 A0 10.
Bytes ReadRequest(int address, int length) {
    return {kReadCommand, static_cast<std::uint8_t>((address >> 8) & 0xFF),
            static_cast<std::uint8_t>(address & 0xFF), static_cast<std::uint8_t>(length)};
}

Bytes DataFrame(int address, std::span<const std::uint8_t> data) {
    Bytes frame(data.size() + kDataFrameOverhead);
    frame[0] = kDataCommand;
    frame[1] = static_cast<std::uint8_t>((address >> 8) & 0xFF);
    frame[2] = static_cast<std::uint8_t>(address & 0xFF);
    frame[3] = static_cast<std::uint8_t>(data.size());
    std::ranges::copy(data, frame.begin() + kHeaderLength);
    // The checksum leaves out the last two bytes, so it can be taken while those are still zero,
    // once the header and data are in place.
    frame[frame.size() - 2] = FrameChecksum(frame);
    frame.back() = kAck;
    return frame;
}

// For a 22-byte frame the sum runs over indexes 1 to 19: both address bytes, the length and 16
// data bytes. Address 01 A0, length 10 and all-zero data sum to B1.
std::uint8_t FrameChecksum(std::span<const std::uint8_t> frame) {
    unsigned sum = 0;
    for (std::size_t i = 1; i + 2 < frame.size(); ++i)
        sum += frame[i];
    return static_cast<std::uint8_t>(sum & 0xFF);
}

bool IsDataFrameFor(std::span<const std::uint8_t> reply, int address, int length) {
    if (reply.size() < kMinDataFrameSize || reply[0] != kDataCommand)
        return false;
    // The address is rebuilt high byte first, as ReadRequest sends it.
    const int replyAddress = reply[1] * 256 + reply[2];
    const int replyLength = reply[3];
    // Requiring the size to match the length byte keeps DataFrameBytes' subspan inside the reply.
    // Frames under 22 bytes are rejected even when their length byte is small.
    return replyAddress == address && (length < 0 || replyLength == length) &&
           reply.size() == static_cast<std::size_t>(replyLength) + kDataFrameOverhead &&
           reply.back() == kAck && reply[reply.size() - 2] == FrameChecksum(reply);
}

std::span<const std::uint8_t> DataFrameBytes(std::span<const std::uint8_t> reply) {
    // reply[3] is the length byte; the earlier size check makes this range valid.
    return reply.subspan(kHeaderLength, reply[3]);
}

bool IsIdentificationBlock(std::span<const std::uint8_t> reply) {
    return reply.size() == kIdentLength && reply.front() == kIdentMarker && reply.back() == kAck;
}

std::int16_t ReportedBandCode(std::uint8_t bandByte) {
    // 0x35 is kept; 0x38 has low bits 8 and becomes 0x30; 0x41 is above 0x37 and becomes 0x30.
    return (bandByte & 0x0F) <= 7 && bandByte <= 0x37 ? bandByte : 0x30;
}

IdentificationBlock ParseIdentification(std::span<const std::uint8_t> reply) {
    IdentificationBlock block;
    RadioIdentity& radio = block.identity;
    radio.Model.clear();
    for (std::size_t i = kModelOffset; i < kModelOffset + kModelLength; ++i) {
        if (IsBlankByte(reply[i]))
            break; // the model name ends here
        radio.Model.push_back(static_cast<char>(reply[i]));
    }
    radio.BandCode = ReportedBandCode(reply[kBandOffset]);
    for (std::size_t i = kVersionOffset; i < kVersionOffset + kVersionLength; ++i) {
        if (!IsBlankByte(reply[i])) // skipped, the version goes on after it
            radio.Version.push_back(static_cast<char>(reply[i]));
    }
    // Mask 0x80 sets optionBits[0], 0x40 sets [1], 0x20 sets [2] and 0x10 sets [3]; the other bits
    // of the byte are ignored.
    for (std::size_t i = 0; i < kOptionMasks.size(); ++i)
        block.optionBits[i] = (reply[kOptionOffset] & kOptionMasks[i]) != 0;
    // Only the two lowest bits of the status byte are read.
    radio.Killed = (reply[kStatusOffset] & kKilledMask) != 0;
    radio.Stunned = (reply[kStatusOffset] & kStunnedMask) != 0;
    return block;
}

} // namespace krv
