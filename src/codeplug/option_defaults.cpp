/*
 * Resets the option, scan, alert and embedded-message records to their defaults, and redirects
 * channel references that no longer point at a usable channel. Each reset replaces the whole
 * record. ResetOptionSettings first copies the fields it must keep into a fresh default record, so
 * the final assignment preserves them.
 */
#include "codeplug/function_settings.h"

#include <cstdio>
#include <string>

namespace krv {

void ResetOptionSettings(OptionSettings& option) {
    // The tone codes and the fields after them have no editor and keep their values.
    OptionSettings defaults;
    defaults.PowerOnMessage.Assign("Welcome");
    // The password is one 0x00 character, not an empty text.
    defaults.PowerOnPassword.Assign(std::string(1, '\0'));
    defaults.toneCode1 = option.toneCode1;
    defaults.toneCode2 = option.toneCode2;
    defaults.WeatherChannel = option.WeatherChannel;
    defaults.reserved1 = option.reserved1;
    defaults.reserved2 = option.reserved2;
    defaults.DisplayColor = option.DisplayColor;
    defaults.ExtendedChannels = option.ExtendedChannels;
    defaults.Option1728 = option.Option1728;
    defaults.Option1818 = option.Option1818;
    defaults.Option1819 = option.Option1819;
    option = defaults;
}

void ResetScanSettings(ScanSettings& scan) {
    scan = ScanSettings{};
}

void ResetAlertSettings(AlertSettings& alert) {
    alert = AlertSettings{};
}

void ResetEmbeddedMessage(EmbeddedMessage& message, std::chrono::year_month_day today,
                          std::string_view shortDate) {
    const int year = static_cast<int>(today.year());
    const unsigned month = static_cast<unsigned>(today.month());
    const unsigned day = static_cast<unsigned>(today.day());
    char compact[16];
    // The compact form feeds the serial number: today's year, month and day as eight digits,
    // followed by 0001.
    std::snprintf(compact, sizeof compact, "%04d%02u%02u", year, month, day);
    char iso[16];
    std::snprintf(iso, sizeof iso, "%04d-%02u-%02u", year, month, day);
    char monthText[4];
    std::snprintf(monthText, sizeof monthText, "%02u", month);
    // When the caller supplies a short date, it replaces the ISO form in every date field.
    const std::string date = shortDate.empty() ? std::string(iso) : std::string(shortDate);

    message = EmbeddedMessage{};
    message.SerialNumber.Assign(std::string(compact) + "0001");
    message.FactoryDate.Assign(date);
    // Month 3, for example, gives the batch number "03-1-E-1".
    message.BatchNumber.Assign(std::string(monthText) + "-1-E-1");
    message.CustomerCode.Assign("001A");
    message.RepairDate.Assign(date);
    message.StockInDate.Assign(date);
    message.SaleDate.Assign(date);
}

void RepairChannelReferences(const ChannelTable& channels, ScanSettings& scan,
                             AlertSettings& alert) {
    auto isRegular = [](int number) {
        return number >= 1 && number <= ChannelTable::kRegularChannels;
    };
    // Stays 0 when the table holds no regular channel. Otherwise it holds the number of the last
    // regular channel in table order, which is not necessarily the highest number.
    std::uint8_t lastRegular = 0;
    for (int i = 0; i < channels.ChannelCount && i < ChannelTable::kSize; ++i) {
        if (isRegular(channels.entries[i].Number))
            lastRegular = static_cast<std::uint8_t>(channels.entries[i].Number);
    }
    for (std::uint8_t* reference :
         {&scan.PriorityChannel1, &scan.PriorityChannel2, &alert.EmergencyChannel}) {
        // A reference is replaced when it lies outside the regular range, or when FindChannel does
        // not find that number in the table.
        if (!isRegular(*reference) || !FindChannel(channels, *reference))
            *reference = lastRegular;
    }
}

} // namespace krv
