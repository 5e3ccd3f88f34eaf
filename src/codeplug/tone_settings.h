#pragma once

#include "codeplug/fixed_text.h"
#include "codeplug/record_fields.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace krv {

// An unsigned 16-bit value that the 2-Tone record keeps as two bytes in a fixed order, which
// differs between fields; the data file stores the two bytes as they stand.
template <bool kHighByteFirst> struct ByteOrderedWord {
    std::array<std::uint8_t, 2> bytes{};

    constexpr std::uint16_t Value() const {
        return static_cast<std::uint16_t>(bytes[kHigh] << 8 | bytes[kLow]);
    }
    constexpr void SetValue(std::uint16_t value) {
        bytes[kHigh] = static_cast<std::uint8_t>(value >> 8);
        bytes[kLow] = static_cast<std::uint8_t>(value & 0xFF);
    }
    static constexpr ByteOrderedWord Of(std::uint16_t value) {
        ByteOrderedWord word;
        word.SetValue(value);
        return word;
    }

    bool operator==(const ByteOrderedWord&) const = default;

private:
    static constexpr std::size_t kHigh = kHighByteFirst ? 0 : 1;
    static constexpr std::size_t kLow = 1 - kHigh;
};

using BigEndianWord = ByteOrderedWord<true>;
using LittleEndianWord = ByteOrderedWord<false>;

// One entry of the 2-Tone code list. Tones are in 0.1 Hz; the dividers are 600,000 / tone in
// Hz, 0 for no tone.
struct TwoToneCode {
    std::int16_t EmptyFlag = 1; // 0 = in use, 1 = empty
    BigEndianWord Tone1Divider;
    BigEndianWord Tone2Divider;
    BigEndianWord Tone1;
    BigEndianWord Tone2;
    FixedText<7> Name;

    bool operator==(const TwoToneCode&) const = default;
};

inline constexpr std::size_t kTwoToneCodeCount = 32;

// The 2-Tone settings: the decode and encode header, then the code list. Every member starts at
// its new-data default.
struct TwoToneSettings {
    BigEndianWord DecodeFirstTone = BigEndianWord::Of(3217); // 0.1 Hz
    BigEndianWord DecodeSecondTone = BigEndianWord::Of(9281);
    std::uint8_t DecodeFormat = 0;                               // 0..14
    BigEndianWord DecodeFirstDivider = BigEndianWord::Of(14920); // 4,800,000 / Hz
    BigEndianWord DecodeSecondDivider = BigEndianWord::Of(5172);
    std::uint8_t EncodeTime4 = 0;
    std::uint8_t DecodeResponse = 0;
    std::uint8_t SideTone = 0;
    LittleEndianWord ToneA = LittleEndianWord::Of(3217);
    LittleEndianWord ToneB = LittleEndianWord::Of(9281);
    LittleEndianWord ToneC = LittleEndianWord::Of(6265);
    LittleEndianWord ToneD = LittleEndianWord::Of(20438);
    std::uint8_t EncodeTime1 = 5;
    std::uint8_t EncodeTime2 = 5;
    std::uint8_t EncodeTime3 = 10;
    std::uint8_t EncodeGap = 0;
    std::array<TwoToneCode, kTwoToneCodeCount> Codes = DefaultTwoToneCodes();

    // Every code empty except code 0: 321.7 Hz then 928.1 Hz.
    static std::array<TwoToneCode, kTwoToneCodeCount> DefaultTwoToneCodes();

    bool operator==(const TwoToneSettings&) const = default;
};

// A 5-Tone code: the list entries, and the PTT ID begin and end codes.
struct FiveToneCode {
    std::int16_t EmptyFlag = 1; // 0 = in use, 1 = empty
    std::uint8_t Unused = 0;    // kept in the record, never in the radio
    std::uint8_t Standard = 0;
    std::uint8_t DigitCount = 0;
    std::uint8_t ToneTime = 7; // 3..10, in units of 10 ms
    FixedText<40> Digits;      // hexadecimal digits, "E" repeats the digit before it
    FixedText<7> Name;

    bool operator==(const FiveToneCode&) const = default;
};

// A code the radio recognises while decoding 5-Tone, with what it then does.
struct FiveToneInfoCode {
    std::uint8_t DecodeFunction = 0;
    std::uint8_t DecodeResponse = 0;
    std::uint8_t DigitCount = 0; // 0..12
    FixedText<12> Digits;
    FixedText<7> Name;

    bool operator==(const FiveToneInfoCode&) const = default;
};

inline constexpr std::size_t kFiveToneInfoCodeCount = 8;
inline constexpr std::size_t kFiveToneCodeCount = 100;
inline constexpr std::uint8_t kDefaultFiveToneExtra = 2;

// The 5-Tone settings; every member starts at its new-data default.
struct FiveToneSettings {
    std::uint8_t HeaderByte0 = 0; // no editor changes it; it passes through
    std::uint8_t DecodeResponse = 0;
    std::uint8_t Standard = 0;
    std::uint8_t OwnIdLength = 0; // digits of OwnId, at most 5
    std::uint8_t ToneTime = 7;
    FixedText<6> OwnId;
    std::uint8_t Setting60307 = 0;
    std::uint8_t Setting60081 = 20;
    std::uint8_t Setting60308 = 20;
    std::uint8_t Setting60309 = 10;
    std::int16_t FirstDigitDelay = 20;
    std::int16_t PauseTime = 20;
    std::int16_t PauseDigit = 0;
    std::int16_t SideTone = 0;
    std::int16_t AniSeparator = 13;
    std::array<FiveToneInfoCode, kFiveToneInfoCodeCount> InfoCodes{};
    FiveToneCode PttIdBeginCode;
    FiveToneCode PttIdEndCode;
    std::array<FiveToneCode, kFiveToneCodeCount> Codes{};

    bool operator==(const FiveToneSettings&) const = default;
};

void ResetTwoToneSettings(TwoToneSettings& settings);
// The 5-Tone defaults include the decode time byte kept beside the record.
void ResetFiveToneSettings(FiveToneSettings& settings, std::uint8_t& fiveToneExtra);

// n when 2-Tone (5-Tone) code n is in use, otherwise the lowest code number in use, 0 when none
// is.
int ValidTwoToneCode(const TwoToneSettings& settings, int n);
int ValidFiveToneCode(const FiveToneSettings& settings, int n);

template <bool kHighByteFirst> struct RecordFields<ByteOrderedWord<kHighByteFirst>> {
    static constexpr auto kList = std::make_tuple(&ByteOrderedWord<kHighByteFirst>::bytes);
};

template <> struct RecordFields<TwoToneCode> {
    using C = TwoToneCode;
    static constexpr auto kList = std::make_tuple(&C::EmptyFlag, &C::Tone1Divider, &C::Tone2Divider,
                                                  &C::Tone1, &C::Tone2, &C::Name);
};

template <> struct RecordFields<TwoToneSettings> {
    using S = TwoToneSettings;
    static constexpr auto kList = std::make_tuple(
        &S::DecodeFirstTone, &S::DecodeSecondTone, &S::DecodeFormat, &S::DecodeFirstDivider,
        &S::DecodeSecondDivider, &S::EncodeTime4, &S::DecodeResponse, &S::SideTone, &S::ToneA,
        &S::ToneB, &S::ToneC, &S::ToneD, &S::EncodeTime1, &S::EncodeTime2, &S::EncodeTime3,
        &S::EncodeGap, &S::Codes);
};

template <> struct RecordFields<FiveToneCode> {
    using C = FiveToneCode;
    static constexpr auto kList =
        std::make_tuple(&C::EmptyFlag, &C::Unused, &C::Standard, &C::DigitCount, &C::ToneTime,
                        &C::Digits, &C::Name);
};

template <> struct RecordFields<FiveToneInfoCode> {
    using C = FiveToneInfoCode;
    static constexpr auto kList = std::make_tuple(&C::DecodeFunction, &C::DecodeResponse,
                                                  &C::DigitCount, &C::Digits, &C::Name);
};

template <> struct RecordFields<FiveToneSettings> {
    using S = FiveToneSettings;
    static constexpr auto kList = std::make_tuple(
        &S::HeaderByte0, &S::DecodeResponse, &S::Standard, &S::OwnIdLength, &S::ToneTime, &S::OwnId,
        &S::Setting60307, &S::Setting60081, &S::Setting60308, &S::Setting60309, &S::FirstDigitDelay,
        &S::PauseTime, &S::PauseDigit, &S::SideTone, &S::AniSeparator, &S::InfoCodes,
        &S::PttIdBeginCode, &S::PttIdEndCode, &S::Codes);
};

static_assert(FileSizeOf<TwoToneCode>() == 17);
static_assert(FileSizeOf<TwoToneSettings>() == 568);
static_assert(FileSizeOf<FiveToneInfoCode>() == 22);
static_assert(FileSizeOf<FiveToneCode>() == 53);
static_assert(FileSizeOf<FiveToneSettings>() == 5607);

} // namespace krv
