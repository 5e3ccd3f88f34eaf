#include "factory/channel_sheet.h"

#include "codeplug/channel_record.h"
#include "codeplug/frequency.h"
#include "codeplug/tones.h"
#include "editing/channel_texts.h"
#include "editing/transmit_frequency.h"

namespace krv {

namespace {

constexpr std::array<const char*, ChannelSheet::kColumns> kHeaders{
    "显示信道ID", "通信信道ID", "接收频率", "发射频率", "解码",
    "编码",       "功率",       "宽窄带",   "可选信令"};

} // namespace

ChannelSheet::Row ChannelSheetRow(const ChannelRecord& record, const AppState& app,
                                  MessageSink& messages) {
    const std::string rx = DigitsToFrequency(record.RxFrequency.Raw(), app, messages);
    const std::array<std::string, ChannelSheet::kColumns> values{
        std::to_string(record.Number - 1),
        std::to_string(record.Number - 1),
        rx,
        ShownTransmitFrequency(record, rx, 1, messages),
        ToneCodeToText(record.RxTone.Raw(), app),
        ToneCodeToText(record.TxTone.Raw(), app),
        record.Power == 0   ? "高"
        : record.Power == 1 ? "中"
                            : "低",
        record.Bandwidth == 0   ? "宽带"
        : record.Bandwidth == 1 ? "中带"
                                : "窄带",
        SignallingCodeText(record, {"DTMF-", "2Tone-", "5Tone-"}).value_or("Off"),
    };
    ChannelSheet::Row row;
    for (int k = 0; k < ChannelSheet::kColumns; ++k)
        row[k] = std::string(kHeaders[k]) + "|" + values[k];
    return row;
}

void ChannelSheet::AddChannelRow(const ChannelRecord& record) {
    if ((rows_.size() + 1) * kColumns > kMaxCells)
        return;
    rows_.push_back(ChannelSheetRow(record, app_, messages_));
}

void ChannelSheet::Clear() {
    rows_.clear();
    ChangeMarks::Clear();
}

} // namespace krv
