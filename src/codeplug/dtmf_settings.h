#pragma once

#include "codeplug/fixed_text.h"
#include "codeplug/record_fields.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace krv {

// One DTMF digit string: the digits in stored notation (0-9, A-D, "E" for *, "F" for #),
// left-aligned, and the number of significant digits (0 = empty).
template <std::size_t N> struct DtmfCode {
    static constexpr std::size_t kMaxDigits = N;

    FixedText<N> Digits;
    std::int16_t Length = 0;

    bool operator==(const DtmfCode&) const = default;
};

// The DTMF settings; every member starts at its new-data default.
struct DtmfSettings {
    std::array<DtmfCode<24>, 16> MemoryCodes{}; // M1..M16
    DtmfCode<24> BotCode;                       // PTT ID at the beginning of a transmission
    DtmfCode<24> EotCode;                       // PTT ID at the end of a transmission
    DtmfCode<14> KillCode;
    DtmfCode<14> StunCode;
    std::int16_t AniEnabled = 0;
    std::int16_t ToneTimeIndex = 1;   // 0..5, travels with the function settings
    std::int16_t PttIdMode = 3;       // 0..3
    FixedText<3> OwnId{"000"};        // decimal digits
    std::int16_t SeparatorDigit = 14; // 10..15 = A, B, C, D, *, #
    std::int16_t GroupDigit = 10;     // 10..15, kNoGroupDigit = none
    std::int16_t DecodeResponse = 0;  // 0..2
    std::int16_t FirstDigitDelay = 20;
    std::int16_t PreSendDelay = 20;
    std::int16_t ResetTime = 0;
    std::int16_t PostSendDelay = 20;
    std::int16_t PauseTime = 10;
    std::int16_t SideTone = 0;

    bool operator==(const DtmfSettings&) const = default;
};

inline constexpr std::int16_t kNoGroupDigit = 255;

// One entry of the DTMF contact book: its own position, a code of up to five decimal digits and
// a name of up to seven characters. An empty text is a single NUL padded with blanks.
struct ContactBookEntry {
    std::int16_t Index = 0;
    FixedText<5> Code{std::string_view("\0", 1)};
    FixedText<7> Name{std::string_view("\0", 1)};

    bool operator==(const ContactBookEntry&) const = default;
};

inline constexpr std::size_t kContactBookSize = 128;
using ContactBook = std::array<ContactBookEntry, kContactBookSize>;

void ResetDtmfSettings(DtmfSettings& settings);
void ResetContactBook(ContactBook& book);

// Orders the contact book by code (numeric codes first, empty entries last) and renumbers
// every entry's Index to its new position.
void SortContactBook(ContactBook& book);

template <std::size_t N> struct RecordFields<DtmfCode<N>> {
    static constexpr auto kList = std::make_tuple(&DtmfCode<N>::Digits, &DtmfCode<N>::Length);
};

template <> struct RecordFields<DtmfSettings> {
    using S = DtmfSettings;
    static constexpr auto kList = std::make_tuple(
        &S::MemoryCodes, &S::BotCode, &S::EotCode, &S::KillCode, &S::StunCode, &S::AniEnabled,
        &S::ToneTimeIndex, &S::PttIdMode, &S::OwnId, &S::SeparatorDigit, &S::GroupDigit,
        &S::DecodeResponse, &S::FirstDigitDelay, &S::PreSendDelay, &S::ResetTime, &S::PostSendDelay,
        &S::PauseTime, &S::SideTone);
};

template <> struct RecordFields<ContactBookEntry> {
    static constexpr auto kList =
        std::make_tuple(&ContactBookEntry::Index, &ContactBookEntry::Code, &ContactBookEntry::Name);
};

static_assert(FileSizeOf<DtmfSettings>() == 527);
static_assert(FileSizeOf<ContactBookEntry>() == 14);

} // namespace krv
