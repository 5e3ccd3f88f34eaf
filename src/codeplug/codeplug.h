#pragma once

#include "codeplug/channel_record.h"
#include "codeplug/codeplug_image.h"
#include "codeplug/dtmf_settings.h"
#include "codeplug/function_settings.h"
#include "codeplug/record_fields.h"
#include "codeplug/tone_settings.h"

#include <array>
#include <cstdint>
#include <tuple>

namespace krv {

// The settings records taken together in this order; the 2-Tone and 5-Tone editors copy it as
// one working copy.
struct SettingsRecord {
    DtmfSettings dtmf;
    TwoToneSettings twoTone;
    FiveToneSettings fiveTone;
    OptionSettings option;
    ScanSettings scan;
    AlertSettings alert;

    bool operator==(const SettingsRecord&) const = default;
};

template <> struct RecordFields<SettingsRecord> {
    using R = SettingsRecord;
    static constexpr auto kList =
        std::make_tuple(&R::dtmf, &R::twoTone, &R::fiveTone, &R::option, &R::scan, &R::alert);
};

// The one in-memory model of the codeplug: every record the editors work on, and the memory
// image that is built from them before a write and decoded into them after a read.
struct Codeplug {
    ChannelTable channels; // with its ChannelCount
    SettingsRecord settings;
    EmbeddedMessage embedded;
    std::array<ContactBookEntry, 128> contactBook{};
    std::uint8_t FiveToneExtra = 0;
    std::uint8_t Option1734 = 0;
    std::uint8_t Option1735 = 0;
    std::array<std::uint8_t, 2> reserved{};

    CodeplugImage image;
};

} // namespace krv
