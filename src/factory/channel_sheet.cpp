/*
 * Turns the channel table into the production station's sheet: one row per regular channel, each
 * cell joining a fixed Chinese header to the channel's value with "|". BuildChannelSheet picks the
 * records and ChannelSheetRow formats each one. Any receive or transmit frequency warning goes to
 * the message sink as the row is built.
 */
#include "factory/channel_sheet.h"

#include "codeplug/frequency.h"
#include "codeplug/tones.h"
#include "editing/channel_texts.h"
#include "editing/transmit_frequency.h"

#include <algorithm>

namespace krv {

namespace {

// Header k pairs with value k in ChannelSheetRow, so both arrays must keep the same order.
constexpr std::array<const char*, ChannelSheet::kColumns> kHeaders{
    "显示信道ID", "通信信道ID", "接收频率", "发射频率", "解码",
    "编码",       "功率",       "宽窄带",   "可选信令"};

// A tone or signalling that is off, whatever language the program shows: the station reads the
// same file from every desk.
constexpr const char* kOff = "Off";

} // namespace

ChannelSheet::Row ChannelSheetRow(const ChannelRecord& record, const AppState& app,
                                  MessageSink& messages) {
    const auto rx = DigitsToFrequency(record.RxFrequency.Raw(), app.limits);
    ShowWarning(messages, FrequencyWarningText(rx.warning, app.texts));
    const auto tx = ShownTransmitFrequency(record, rx.value, 1);
    ShowWarning(messages, FrequencyWarningText(tx.warning, app.texts));
    // Both ID columns show the channel number less one, so channel 1 reads "0". Power 0 and 1 and
    // bandwidth 0 and 1 have their own texts; every other value falls to the last one.
    const std::array<std::string, ChannelSheet::kColumns> values{
        std::to_string(record.Number - 1),
        std::to_string(record.Number - 1),
        rx.value,
        tx.value,
        ToneCodeToText(record.RxTone.Raw(), kOff),
        ToneCodeToText(record.TxTone.Raw(), kOff),
        record.Power == 0   ? "高"
        : record.Power == 1 ? "中"
                            : "低",
        record.Bandwidth == 0   ? "宽带"
        : record.Bandwidth == 1 ? "中带"
                                : "窄带",
        SignallingCodeText(record, {"DTMF-", "2Tone-", "5Tone-"}).value_or(kOff),
    };
    ChannelSheet::Row row;
    for (int k = 0; k < ChannelSheet::kColumns; ++k)
        row[k] = std::string(kHeaders[k]) + "|" + values[k];
    return row;
}

ChannelSheet BuildChannelSheet(const ChannelTable& table, const AppState& app,
                               MessageSink& messages) {
    ChannelSheet sheet;
    // A count outside 0..kSize is pulled into range, so the loop never reads past the table.
    const int used = std::clamp<int>(table.ChannelCount, 0, ChannelTable::kSize);
    for (int i = 0; i < used; ++i) {
        const ChannelRecord& record = table.entries[i];
        const bool regular = record.Number >= 1 && record.Number <= ChannelTable::kRegularChannels;
        // Records numbered outside the regular range are skipped. The cap of 4096 cells allows at
        // most 455 rows of 9.
        if (regular && (sheet.rows.size() + 1) * ChannelSheet::kColumns <= ChannelSheet::kMaxCells)
            sheet.rows.push_back(ChannelSheetRow(record, app, messages));
    }
    return sheet;
}

} // namespace krv
