#pragma once

#include "codeplug/codeplug.h"
#include "codeplug/record_fields.h"

#include <array>
#include <cstdint>
#include <tuple>

namespace krv {

inline constexpr std::string_view kModelText = "KRV660";

// The data file's one record: every setting except the channels, which go to the channel file.
struct DataRecord {
    FixedText<7> modelText{kModelText};
    std::int16_t BandCode = 49;
    SettingsRecord settings;
    std::int16_t ChannelCount = 0;
    ContactBook contactBook{};
    std::uint8_t FiveToneExtra = 0;
    std::uint8_t Option1734 = 0;
    std::uint8_t Option1735 = 0;
    std::array<std::uint8_t, 2> reserved{};

    bool operator==(const DataRecord&) const = default;
};

template <> struct RecordFields<DataRecord> {
    using R = DataRecord;
    static constexpr auto kList = std::make_tuple(
        &R::modelText, &R::BandCode, &R::settings, &R::ChannelCount, &R::contactBook,
        &R::FiveToneExtra, &R::Option1734, &R::Option1735, &R::reserved);
};

inline constexpr std::size_t kDataRecordSize = 8619;
inline constexpr std::size_t kChannelRecordSize = 116;
static_assert(FileSizeOf<DataRecord>() == kDataRecordSize);
static_assert(FileSizeOf<ChannelRecord>() == kChannelRecordSize);

// The radio's 16 factory tuning bytes (memory 0x0000 to 0x000F).
using FactoryTestBlock = std::array<std::uint8_t, 16>;

// The state as of the last save, open, new data or read from the radio; the data counts as
// modified when the records differ from it.
struct SavedData {
    DataRecord data;
    ChannelTable channels;
    FactoryTestBlock testData{}; // takes part in factory mode only
};

// The data record of the codeplug's records; the model text is "KRV660" and the band `bandCode`.
DataRecord MakeDataRecord(const Codeplug& codeplug, std::int16_t bandCode);
// Puts the record's settings into the codeplug; the channels and the band are not touched.
void ApplyDataRecord(const DataRecord& record, Codeplug& codeplug);

} // namespace krv
