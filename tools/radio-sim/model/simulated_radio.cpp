/*
 * Carries the radio side of the programming protocol. Answer sorts each received frame by kind,
 * keeps the awake and written flags, and passes reads and data writes to helpers that check the
 * address range against the 16,384-byte memory. The flags tie the calls together: frames other
 * than wake-up and END get no reply until a wake-up arrives, and an END after any stored data
 * frame raises the flag that TakeWriteSessionEnded reports once.
 */
#include "simulated_radio.h"

#include <algorithm>
#include <utility>

namespace krv::sim {
namespace {

constexpr std::uint8_t kIdentMark = 0x49;
constexpr std::size_t kModelLength = 7;
constexpr std::size_t kVersionLength = 4;
constexpr std::uint8_t kKilledBit = 0x01;
constexpr std::uint8_t kStunnedBit = 0x02;
const Bytes kWakeupAck{0x51, 0x58, kAck};

// The text in a fixed-width field, padded with 00.
void AppendField(Bytes& out, const std::string& text, std::size_t width) {
    // Text longer than the width is cut and shorter text is padded with 00, so the field is always
    // exactly width bytes.
    for (std::size_t i = 0; i < width; ++i)
        out.push_back(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0x00);
}

// Zero length is refused, and the block must end within the image: address 0x3FF0 with length 0x20
// reaches 0x4010 and is refused.
bool InMemory(std::size_t address, std::size_t length) {
    return length > 0 && address + length <= CodeplugImage::kSize;
}

} // namespace

SimulatedRadio::SimulatedRadio(const RadioIdentitySettings& identity, const CodeplugImage& memory)
    : identity(identity)
    , memory(memory) {}

// Sixteen bytes in all: the mark, a 7-byte model, the band, a 4-byte version, the options, the
// status bits (killed 0x01, stunned 0x02) and ACK.
Bytes SimulatedRadio::IdentificationBlock() const {
    Bytes block{kIdentMark};
    AppendField(block, identity.model, kModelLength);
    block.push_back(identity.band);
    AppendField(block, identity.version, kVersionLength);
    block.push_back(identity.options);
    block.push_back(static_cast<std::uint8_t>((identity.killed ? kKilledBit : 0) |
                                              (identity.stunned ? kStunnedBit : 0)));
    block.push_back(kAck);
    return block;
}

Bytes SimulatedRadio::Answer(const ReceivedFrame& frame) {
    switch (frame.kind) {
    case FrameKind::Wakeup:
    case FrameKind::FactoryWakeup:
        awake = true;
        return kWakeupAck;
    case FrameKind::End:
        // Acknowledged even when asleep, so that a program restarting its connection gets on.
        awake = false;
        // Only an END after a stored data frame raises the flag; written is cleared either way, so
        // the next session starts fresh.
        if (written)
            writeSessionEnded = true;
        written = false;
        return {kAck};
    default:
        break;
    }
    if (!awake)
        return {};
    if (frame.kind == FrameKind::IdentRequest)
        return IdentificationBlock();
    if (frame.kind == FrameKind::ReadRequest)
        return AnswerRead(frame);
    return AnswerData(frame);
}

Bytes SimulatedRadio::AnswerRead(const ReceivedFrame& frame) const {
    const std::size_t address = FrameAddress(frame.bytes);
    // Byte 3 of the frame holds the length, so one read covers at most 255 bytes.
    const std::size_t length = frame.bytes[3];
    if (!InMemory(address, length))
        return {};
    return BuildDataFrame(static_cast<std::uint16_t>(address),
                          std::span(memory.bytes).subspan(address, length));
}

Bytes SimulatedRadio::AnswerData(const ReceivedFrame& frame) {
    // A damaged data frame gets a resend request and changes nothing; an out-of-range one gets no
    // reply.
    if (!DataFrameIntact(frame.bytes))
        return {kResend};
    const std::size_t address = FrameAddress(frame.bytes);
    const std::size_t length = frame.bytes[3];
    if (!InMemory(address, length))
        return {};
    std::copy_n(frame.bytes.begin() + 4, length, memory.bytes.begin() + address);
    stored.push_back(static_cast<std::uint16_t>(address));
    written = true;
    return {kAck};
}

bool SimulatedRadio::TakeWriteSessionEnded() {
    return std::exchange(writeSessionEnded, false);
}

} // namespace krv::sim
