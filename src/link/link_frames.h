#pragma once

#include "link/link_context.h"
#include "link/link_interfaces.h"

#include <array>
#include <cstdint>
#include <span>

namespace krv {

// The frames on the programming line. Addresses travel high byte first.
inline constexpr std::uint8_t kAck = 0x06;
inline constexpr std::uint8_t kResend = 0x0A;
inline constexpr std::uint8_t kIdentRequest = 0x02;
inline constexpr std::uint8_t kReadCommand = 0x52; // "R"
inline constexpr std::uint8_t kDataCommand = 0x57; // "W"
inline constexpr std::uint8_t kIdentMarker = 0x49; // "I"
inline constexpr std::size_t kIdentLength = 16;
inline constexpr std::size_t kDataFrameOverhead = 6; // command, address, length, checksum, 06

inline const Bytes kWakeupFrame{0x50, 0x52, 0x4F, 0x47, 0x52, 0x41, 0x4D}; // "PROGRAM"
inline const Bytes kFactoryWakeupFrame{0x64, 0x68, 0x02, 0x48, 0x8D, 0x04, 0x23};
inline const Bytes kWakeupAck{0x51, 0x58, 0x06}; // "QX", 06
inline const Bytes kEndFrame{0x45, 0x4E, 0x44};  // "END"

// 52, address high, address low, length.
Bytes ReadRequest(int address, int length);

// 57, address high, address low, length, the data, checksum, 06.
Bytes DataFrame(int address, std::span<const std::uint8_t> data);

// The sum of a whole data frame's bytes from the address high byte to the last data byte,
// modulo 256; the leading 57, the checksum itself and the trailing 06 are left out.
std::uint8_t FrameChecksum(std::span<const std::uint8_t> frame);

// A complete data frame for this address: at least 22 bytes, first byte 57, size exactly its
// length byte + 6, last byte 06 and a correct checksum. length < 0 accepts any length byte;
// otherwise the length byte must equal it.
bool IsDataFrameFor(std::span<const std::uint8_t> reply, int address, int length);

// The data bytes of a frame that passed IsDataFrameFor.
std::span<const std::uint8_t> DataFrameBytes(std::span<const std::uint8_t> reply);

// 16 bytes, first 49, last 06.
bool IsIdentificationBlock(std::span<const std::uint8_t> reply);

// The band code the radio reports: the byte itself when its low four bits are 0..7 and it is
// at most 37 hex, otherwise 30 hex.
std::int16_t ReportedBandCode(std::uint8_t bandByte);

struct IdentificationBlock {
    RadioIdentity identity;           // BandText left empty: the band table lives with the data
    std::array<bool, 4> optionBits{}; // in OptionFlag order: 5-Tone, 2-Tone, DTMF, fourth
};

// Reads a block that passed IsIdentificationBlock.
IdentificationBlock ParseIdentification(std::span<const std::uint8_t> reply);

} // namespace krv
