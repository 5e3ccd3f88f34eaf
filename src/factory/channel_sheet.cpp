#include "factory/channel_sheet.h"

#include "codeplug/frequency.h"
#include "codeplug/number_text.h"
#include "codeplug/tones.h"

#include <algorithm>

namespace krv {

namespace {

constexpr std::array<const char*, ChannelSheet::kColumns> kHeaders{
    "显示信道ID", "通信信道ID", "接收频率", "发射频率", "解码",
    "编码",       "功率",       "宽窄带",   "可选信令"};

// Receive frequency plus or minus the offset, both "000.00000" texts, as "#0.00000"; empty
// when either is not a frequency.
std::string TransmitFrequency(const std::string& rx, const std::string& offset, int sign) {
    const auto rxUnits = ScaledValue(rx, 5);
    const auto offsetUnits = ScaledValue(offset, 5);
    if (!rxUnits || !offsetUnits)
        return {};
    return FormatScaled(*rxUnits + sign * *offsetUnits, 1, 5);
}

} // namespace

std::string TransmitFrequencyText(const ChannelRecord& record, const std::string& rx,
                                  MessageSink& messages) {
    switch (record.OffsetDirection) {
    case 0:
        return rx;
    case 1:
    case 2: {
        const auto offset = DigitsToOffset(record.OffsetFrequency.Raw());
        if (offset.warning == FrequencyWarning::NotNumeric)
            messages.ShowMessage(std::string(kNotNumericWarning));
        return TransmitFrequency(rx, offset.value, record.OffsetDirection == 1 ? -1 : 1);
    }
    default:
        return {};
    }
}

namespace {

std::string SignallingCell(const ChannelRecord& record) {
    switch (record.SignallingType) {
    case 1:
        return "DTMF-" + std::to_string(record.DtmfMemoryIndex + 1);
    case 2:
        return "2Tone-" + std::to_string(record.TwoToneIndex);
    case 3:
        return "5Tone-" + std::to_string(record.FiveToneIndex);
    default:
        return "Off";
    }
}

} // namespace

ChannelSheet::Row ChannelSheetRow(const ChannelRecord& record, const AppState& app,
                                  MessageSink& messages) {
    const auto rx = DigitsToFrequency(record.RxFrequency.Raw(), app.limits);
    ShowWarning(messages, FrequencyWarningText(rx.warning, app.texts));
    const std::string offText = ToneOffText(app.texts);
    const std::array<std::string, ChannelSheet::kColumns> values{
        std::to_string(record.Number - 1),
        std::to_string(record.Number - 1),
        rx.value,
        TransmitFrequencyText(record, rx.value, messages),
        ToneCodeToText(record.RxTone.Raw(), offText),
        ToneCodeToText(record.TxTone.Raw(), offText),
        record.Power == 0   ? "高"
        : record.Power == 1 ? "中"
                            : "低",
        record.Bandwidth == 0   ? "宽带"
        : record.Bandwidth == 1 ? "中带"
                                : "窄带",
        SignallingCell(record),
    };
    ChannelSheet::Row row;
    for (int k = 0; k < ChannelSheet::kColumns; ++k)
        row[k] = std::string(kHeaders[k]) + "|" + values[k];
    return row;
}

ChannelSheet BuildChannelSheet(const ChannelTable& table, const AppState& app,
                               MessageSink& messages) {
    ChannelSheet sheet;
    const int used = std::clamp<int>(table.ChannelCount, 0, ChannelTable::kSize);
    for (int i = 0; i < used; ++i) {
        const ChannelRecord& record = table.entries[i];
        const bool regular = record.Number >= 1 && record.Number <= ChannelTable::kRegularChannels;
        if (regular && (sheet.rows.size() + 1) * ChannelSheet::kColumns <= ChannelSheet::kMaxCells)
            sheet.rows.push_back(ChannelSheetRow(record, app, messages));
    }
    return sheet;
}

} // namespace krv
