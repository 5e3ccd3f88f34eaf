#pragma once

#include "codeplug/fixed_text.h"
#include "codeplug/record_fields.h"

#include <array>
#include <cstdint>
#include <string>
#include <tuple>

namespace krv {

// One channel as the editors and the data files hold it. Frequencies are nine decimal digits in
// units of 10 Hz ("FFFFFFFFF" = no frequency); tones are four-character tone codes.
struct ChannelRecord {
    std::int16_t Number = 0; // 1..200 regular, 201 "PA", 202 "PB", 203 "VFO"
    std::int16_t Valid = 0;  // 1 = in use
    std::int16_t ScanSkip = 0;
    FixedText<9> RxFrequency;
    FixedText<9> OffsetFrequency; // |Tx - Rx|
    FixedText<7> Name;
    std::int16_t StepIndex = 0;
    std::int16_t TxInhibit = 0;
    std::int16_t Bandwidth = 0; // 0 = 25 kHz, 1 = 20 kHz, 2 = 12.5 kHz
    std::int16_t TxDcsInverted = 0;
    std::int16_t reservedTxBit = 0; // byte 9 bit 5, kept when decoding
    std::int16_t reserved1 = 0;
    std::int16_t reserved2 = 0;
    std::int16_t reserved3 = 0;
    std::int16_t OffsetDirection = 0; // 0 simplex, 1 minus, 2 plus
    std::int16_t Power = 0;
    std::int16_t Talkaround = 0;
    std::int16_t RxDcsInverted = 0;
    std::int16_t reservedRxBit = 0; // byte 10 bit 5, kept when decoding
    std::int16_t Compander = 0;
    std::int16_t reserved4 = 0;
    std::int16_t flagA = 0; // two 2-bit values without an editor
    std::int16_t flagB = 0;
    std::int16_t TxCtcssIndex = 0; // editor list positions, not in the radio
    std::int16_t RxCtcssIndex = 0;
    std::int16_t TxDcsIndex = 0;
    std::int16_t RxDcsIndex = 0;
    std::int16_t SignallingType = 0; // 0 none, 1 DTMF, 2 2-Tone, 3 5-Tone
    std::int16_t reserved5 = 0;
    std::int16_t TwoToneIndex = 0;
    std::int16_t FiveToneIndex = 0;
    std::int16_t PttId = 0;
    std::int16_t Reverse = 0;
    std::int16_t Scrambler = 0;
    std::int16_t DtmfPttId = 0;
    std::int16_t FiveTonePttId = 0;
    std::int16_t SquelchMode = 0;
    std::int16_t DtmfMemoryIndex = 0; // 0..15 = M1..M16
    std::int16_t ExtraDisplay = 0;
    std::int16_t BusyLock = 0;         // 0 off, 1 repeater, 2 busy
    std::int16_t reservedBusyByte = 0; // record byte 27
    std::int16_t PttIdDecode = 0;
    FixedText<5> PttIdCode; // five hexadecimal digits
    FixedText<4> RxTone;
    FixedText<4> TxTone;

    bool operator==(const ChannelRecord&) const = default;
};

template <> struct RecordFields<ChannelRecord> {
    using R = ChannelRecord;
    static constexpr auto kList = std::make_tuple(
        &R::Number, &R::Valid, &R::ScanSkip, &R::RxFrequency, &R::OffsetFrequency, &R::Name,
        &R::StepIndex, &R::TxInhibit, &R::Bandwidth, &R::TxDcsInverted, &R::reservedTxBit,
        &R::reserved1, &R::reserved2, &R::reserved3, &R::OffsetDirection, &R::Power, &R::Talkaround,
        &R::RxDcsInverted, &R::reservedRxBit, &R::Compander, &R::reserved4, &R::flagA, &R::flagB,
        &R::TxCtcssIndex, &R::RxCtcssIndex, &R::TxDcsIndex, &R::RxDcsIndex, &R::SignallingType,
        &R::reserved5, &R::TwoToneIndex, &R::FiveToneIndex, &R::PttId, &R::Reverse, &R::Scrambler,
        &R::DtmfPttId, &R::FiveTonePttId, &R::SquelchMode, &R::DtmfMemoryIndex, &R::ExtraDisplay,
        &R::BusyLock, &R::reservedBusyByte, &R::PttIdDecode, &R::PttIdCode, &R::RxTone, &R::TxTone);
};
static_assert(FileSizeOf<ChannelRecord>() == 116);

// The channels in table order: the used entries are always indices 0 .. ChannelCount - 1.
struct ChannelTable {
    static constexpr int kSize = 203;
    static constexpr int kRegularChannels = 200;
    static constexpr int kPaChannel = 201;
    static constexpr int kPbChannel = 202;
    static constexpr int kVfoChannel = 203;

    std::array<ChannelRecord, kSize> entries{};
    std::int16_t ChannelCount = 0;

    bool operator==(const ChannelTable&) const = default;
};

// How a channel number is shown: "PA", "PB" and "VFO" for the three special channels, else the
// number.
std::string ChannelLabel(int number);

// The record a new channel starts from (Valid still 0).
ChannelRecord NewChannelRecord(int number);

// Index of the first used entry with that number, or -1.
int ChannelIndexOf(const ChannelTable& table, int number);
bool FindChannel(const ChannelTable& table, int number);
// Removes the first used entry with that number, moving the later ones down; no match, no change.
void DeleteChannel(ChannelTable& table, int number);

} // namespace krv
