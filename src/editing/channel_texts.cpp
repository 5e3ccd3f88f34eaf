/*
 * Turns a stored channel record into the texts of its grid row, its trimmed name and its
 * signalling label. Stored list choices outside their range show a fallback entry instead of
 * indexing past a table. The two frequency cells go through the band checks, and each warning they
 * raise is sent to the message sink while the row is built; the transmit cell is derived from the
 * receive cell's text, so the cells are filled in order.
 */
#include "editing/channel_texts.h"

#include "codeplug/frequency.h"
#include "codeplug/tones.h"
#include "editing/transmit_frequency.h"

#include <algorithm>

namespace krv {

namespace {

// A stored choice outside the list's range shows as the fallback entry.
int ChoiceOr(int value, int count, int fallback) {
    return value >= 0 && value < count ? value : fallback;
}

std::string StepText(const ChannelRecord& channel, const std::vector<std::string>& steps) {
    const int index = channel.StepIndex;
    return index >= 0 && index < static_cast<int>(steps.size()) ? steps[index] : std::string();
}

std::string BandwidthText(const ChannelRecord& channel) {
    static const char* const kBandwidths[] = {"25K", "20K", "12.5K"};
    // A bandwidth outside 0..2 shows as "20K", the fallback entry 1.
    return kBandwidths[ChoiceOr(channel.Bandwidth, 3, 1)];
}

std::string GroupText(const ChannelRecord& channel, const AppState& app) {
    // Only 0 or 1 from reserved1 is appended to the language text; any other value shows 0.
    return app.texts.GetLanguageText(1202) + std::to_string(ChoiceOr(channel.reserved1, 2, 0));
}

std::string PowerText(const ChannelRecord& channel, const AppState& app) {
    const std::string powers[] = {app.texts.GetLanguageText(1204), app.texts.GetLanguageText(1221),
                                  app.texts.GetLanguageText(1205)};
    return powers[ChoiceOr(channel.Power, 3, 0)];
}

// A warned text whose warning is shown.
std::string Shown(const Warned<std::string>& text, const AppState& app, MessageSink& messages) {
    ShowWarning(messages, FrequencyWarningText(text.warning, app.texts));
    return text.value;
}

} // namespace

std::string ChannelName(const ChannelRecord& channel) {
    std::string name = channel.Name.Raw();
    // Without a NUL, find returns npos and the minimum keeps the whole text.
    name.erase(std::min(name.find('\0'), name.size()));
    // For an all-blank name find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole
    // name is erased and "" is returned.
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

std::optional<std::string> SignallingCodeText(const ChannelRecord& channel,
                                              const std::array<std::string_view, 3>& prefixes) {
    int number = 0;
    switch (channel.SignallingType) {
    case 1:
        // The DTMF memory is stored counted from 0, so a stored 0 reads "M1"-style as 1.
        number = channel.DtmfMemoryIndex + 1;
        break;
    case 2:
        number = channel.TwoToneIndex;
        break;
    case 3:
        number = channel.FiveToneIndex;
        break;
    default:
        return std::nullopt;
    }
    // Only types 1 to 3 reach here, so the prefix index is 0 to 2.
    return std::string(prefixes[channel.SignallingType - 1]) + std::to_string(number);
}

ChannelRowTexts ChannelCellTexts(const ChannelRecord& channel,
                                 const std::vector<std::string>& steps, const AppState& app,
                                 MessageSink& messages) {
    ChannelRowTexts texts;
    texts[1] = Shown(DigitsToFrequency(channel.RxFrequency.Stripped(), app.limits), app, messages);
    // Uses texts[1], so the receive cell must be filled first.
    texts[2] = Shown(ShownTransmitFrequency(channel, texts[1], 0), app, messages);
    texts[3] = ChannelName(channel);
    texts[4] = StepText(channel, steps);
    texts[5] = BandwidthText(channel);
    texts[6] = GroupText(channel, app);
    texts[7] = PowerText(channel, app);
    const std::string offText = ToneOffText(app.texts);
    texts[8] = ToneCodeToText(channel.RxTone.Raw(), offText);
    texts[9] = ToneCodeToText(channel.TxTone.Raw(), offText);
    // A channel without signalling shows the same language text as SignallingList's only entry.
    texts[10] = SignallingCodeText(channel, {"DTMF M", "2tone ", "5tone "})
                    .value_or(app.texts.GetLanguageText(1206));
    return texts;
}

} // namespace krv
