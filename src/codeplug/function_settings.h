#pragma once

#include "codeplug/channel_record.h"
#include "codeplug/fixed_text.h"
#include "codeplug/record_fields.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

namespace krv {

// The radio-wide options of the function settings editor. Most fields are named after the
// caption key the editor shows for them.
struct OptionSettings {
    std::int16_t Option1702 = 0;
    std::int16_t Option1703 = 0;
    std::int16_t OptionChannel = 0; // channel number - 1; 200 "PA", 201 "PB"
    std::int16_t Option1705 = 0;
    std::int16_t Option1707 = 0;
    std::int16_t Option1796 = 0;
    std::int16_t Option1709 = 0;
    std::int16_t Option1710 = 0;
    std::int16_t ToneBurst = 0;
    std::int16_t Option1712 = 0;
    std::int16_t Option1713 = 0;
    std::int16_t Option1714 = 0;
    std::int16_t Option1716 = 0; // not in the radio
    std::int16_t TailElimination = 0;
    std::int16_t OptionBusyLock = 0; // not in the radio
    std::int16_t Option1730 = 0;
    std::int16_t Option1731 = 0;
    std::int16_t Option1732 = 0;
    std::int16_t Option1718 = 0;
    std::int16_t Option1719 = 0;
    std::int16_t Option1706 = 0; // not in the radio
    std::int16_t Option1708 = 0; // not in the radio
    std::int16_t Option1715 = 0; // not in the radio
    FixedText<7> PowerOnMessage;
    std::int16_t PowerOnPasswordEnabled = 0;
    FixedText<6> PowerOnPassword;
    FixedText<4> toneCode1; // two tone codes without an editor
    FixedText<4> toneCode2;
    std::int16_t WeatherChannel = 0;
    std::int16_t reserved1 = 0;
    std::int16_t reserved2 = 0;
    std::int16_t DisplayColor = 0;
    std::int16_t ExtendedChannels = 0; // 0 = only channels 1 to 22 in use
    std::int16_t Option1728 = 0;
    std::uint8_t Option1818 = 0;
    std::uint8_t Option1819 = 0;

    bool operator==(const OptionSettings&) const = default;
};

template <> struct RecordFields<OptionSettings> {
    using R = OptionSettings;
    static constexpr auto kList = std::make_tuple(
        &R::Option1702, &R::Option1703, &R::OptionChannel, &R::Option1705, &R::Option1707,
        &R::Option1796, &R::Option1709, &R::Option1710, &R::ToneBurst, &R::Option1712,
        &R::Option1713, &R::Option1714, &R::Option1716, &R::TailElimination, &R::OptionBusyLock,
        &R::Option1730, &R::Option1731, &R::Option1732, &R::Option1718, &R::Option1719,
        &R::Option1706, &R::Option1708, &R::Option1715, &R::PowerOnMessage,
        &R::PowerOnPasswordEnabled, &R::PowerOnPassword, &R::toneCode1, &R::toneCode2,
        &R::WeatherChannel, &R::reserved1, &R::reserved2, &R::DisplayColor, &R::ExtendedChannels,
        &R::Option1728, &R::Option1818, &R::Option1819);
};
static_assert(FileSizeOf<OptionSettings>() == 83);

// Scan settings; the four priority fields hold a channel number, 0 = none.
struct ScanSettings {
    std::uint8_t ScanMode = 0;
    std::uint8_t PriorityMode = 0;
    std::uint8_t RevertChannel = 0;
    std::uint8_t LookBackTimeA = 5;
    std::uint8_t LookBackTimeB = 5;
    std::uint8_t RxResumeDelay = 0;
    std::uint8_t TxResumeDelay = 0;
    std::uint8_t ScanType = 0;
    std::uint8_t ScanEntryTone = 0;
    std::uint8_t WaitTime = 0;
    std::uint8_t PriorityGroup1 = 0;
    std::uint8_t PriorityChannel1 = 0;
    std::uint8_t PriorityGroup2 = 0;
    std::uint8_t PriorityChannel2 = 0;

    bool operator==(const ScanSettings&) const = default;
};

template <> struct RecordFields<ScanSettings> {
    using R = ScanSettings;
    static constexpr auto kList = std::make_tuple(
        &R::ScanMode, &R::PriorityMode, &R::RevertChannel, &R::LookBackTimeA, &R::LookBackTimeB,
        &R::RxResumeDelay, &R::TxResumeDelay, &R::ScanType, &R::ScanEntryTone, &R::WaitTime,
        &R::PriorityGroup1, &R::PriorityChannel1, &R::PriorityGroup2, &R::PriorityChannel2);
};
static_assert(FileSizeOf<ScanSettings>() == 14);

// Emergency alarm and lone-worker settings; EmergencyChannel holds a channel number, 0 = none.
struct AlertSettings {
    std::uint8_t EmergencyMode = 0;
    std::uint8_t EmergencyIdType = 0;
    std::uint8_t EmergencyIdCode = 0;
    std::uint8_t AlarmTime = 0;
    std::uint8_t EmergencyTxTime = 0;
    std::uint8_t EmergencyRxTime = 0;
    std::uint8_t EmergencyChannelSelect = 0;
    std::uint8_t EmergencyChannel = 0;
    std::uint8_t EmergencyCycles = 0;
    std::uint8_t LoneWorkerAutoDetect = 0;
    std::uint8_t LoneWorkerPreAlertTime = 1;
    std::uint8_t LoneWorkerTime = 5;

    bool operator==(const AlertSettings&) const = default;
};

template <> struct RecordFields<AlertSettings> {
    using R = AlertSettings;
    static constexpr auto kList =
        std::make_tuple(&R::EmergencyMode, &R::EmergencyIdType, &R::EmergencyIdCode, &R::AlarmTime,
                        &R::EmergencyTxTime, &R::EmergencyRxTime, &R::EmergencyChannelSelect,
                        &R::EmergencyChannel, &R::EmergencyCycles, &R::LoneWorkerAutoDetect,
                        &R::LoneWorkerPreAlertTime, &R::LoneWorkerTime);
};
static_assert(FileSizeOf<AlertSettings>() == 12);

// The factory and dealer information the radio carries; read from the radio, never written.
struct EmbeddedMessage {
    std::int16_t RadioBandCode = 0;
    FixedText<4> SalesAreaCode;
    FixedText<12> SerialNumber;
    FixedText<16> FactoryDate;
    FixedText<8> BatchNumber;
    FixedText<4> CustomerCode;
    FixedText<16> RepairDate;
    FixedText<16> DealerCode;
    FixedText<16> StockInDate;
    FixedText<16> SaleDate;
    FixedText<16> Handler;
    FixedText<96> RepairReason;
    std::string versionText = "V1.01"; // goes with the record, not in the image

    bool operator==(const EmbeddedMessage&) const = default;
};

// New-data defaults. ResetOptionSettings leaves the fields without an editor as they are.
void ResetOptionSettings(OptionSettings& option);
void ResetScanSettings(ScanSettings& scan);
void ResetAlertSettings(AlertSettings& alert);

// Start-up defaults, several of them carrying today's date; shortDate is that date in the
// system's short form (empty: "YYYY-MM-DD").
void ResetEmbeddedMessage(EmbeddedMessage& message, std::chrono::year_month_day today,
                          std::string_view shortDate = {});

// After the channels changed: a priority or emergency channel that is not a regular channel of the
// table (0 included) becomes the last regular channel in table order, or 0 when there is none.
void RepairChannelReferences(const ChannelTable& channels, ScanSettings& scan,
                             AlertSettings& alert);

} // namespace krv
