/*
 * Turns one channel record into the texts of its grid row. ChannelCellTexts fills columns 1 to 10
 * in order, each from a small helper that maps one stored field to a display string. A stored
 * index outside its list's range falls back to a fixed entry instead of reading past the list.
 * Frequencies go through ShownFrequency, which converts the record's digit text and passes any
 * warning to the message sink, so building one row can warn about both the receive frequency and
 * the offset. The transmit text is worked out from the receive text already built.
 */
#include "ui/main/channel_grid_texts.h"

#include "codeplug/frequency.h"
#include "codeplug/number_text.h"
#include "codeplug/tones.h"

#include <algorithm>

namespace krv {

namespace {

constexpr int kFrequencyDecimals = 5; // 10 Hz steps

// Values of ChannelRecord::OffsetDirection; TransmitFrequencyText treats any other stored value
// like simplex.
enum OffsetDirection { kSimplex = 0, kMinus = 1, kPlus = 2 };

// A stored choice outside the list's range shows as the fallback entry.
int ChoiceOr(int value, int count, int fallback) {
    // For example, Bandwidth 7 with count 3 is out of range, so BandwidthText shows entry 1,
    // "20K"; a negative value falls back the same way.
    return value >= 0 && value < count ? value : fallback;
}

// Format "#.00000": five decimals, no digit forced before the point.
std::string FrequencyFormat(long long units) {
    std::string text = FormatScaled(units, 1, kFrequencyDecimals);
    // Only a leading "0." loses its zero, also after a minus sign: "0.50000" becomes ".50000" and
    // "-0.50000" becomes "-.50000", while "10.50000" has "0." at position 1 but starts with '1'
    // and stays unchanged.
    const auto zero = text.find("0.");
    if (zero == 0 || (zero == 1 && text.front() == '-'))
        text.erase(zero, 1);
    return text;
}

// Cut at the first NUL, then without trailing blanks.
std::string ChannelName(const ChannelRecord& channel) {
    std::string name = channel.Name.Raw();
    // With no NUL, find gives npos, and min keeps the full size, so nothing is cut.
    name.erase(std::min(name.find('\0'), name.size()));
    // For an all-blank name, find_last_not_of returns npos, and npos + 1 wraps to 0, so the name
    // becomes empty.
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

std::string StepText(const ChannelRecord& channel, const std::vector<std::string>& steps) {
    const int index = channel.StepIndex;
    // A negative index, or one past the end of the step list, shows as an empty cell.
    return index >= 0 && index < static_cast<int>(steps.size()) ? steps[index] : std::string();
}

std::string BandwidthText(const ChannelRecord& channel) {
    static const char* const kBandwidths[] = {"25K", "20K", "12.5K"};
    return kBandwidths[ChoiceOr(channel.Bandwidth, 3, 1)];
}

std::string GroupText(const ChannelRecord& channel, const AppState& app) {
    // Any stored value other than 0 or 1 shows as group 0.
    return app.texts.GetLanguageText(1202) + std::to_string(ChoiceOr(channel.reserved1, 2, 0));
}

std::string PowerText(const ChannelRecord& channel, const AppState& app) {
    const std::string powers[] = {app.texts.GetLanguageText(1204), app.texts.GetLanguageText(1221),
                                  app.texts.GetLanguageText(1205)};
    return powers[ChoiceOr(channel.Power, 3, 0)];
}

std::string SignallingText(const ChannelRecord& channel, const AppState& app) {
    switch (channel.SignallingType) {
    case 1:
        // The DTMF memory is shown counting from 1, while the two-tone and five-tone indexes are
        // shown as stored; type 0 and any unknown type get the language's text.
        return "DTMF M" + std::to_string(channel.DtmfMemoryIndex + 1);
    case 2:
        return "2tone " + std::to_string(channel.TwoToneIndex);
    case 3:
        return "5tone " + std::to_string(channel.FiveToneIndex);
    default:
        return app.texts.GetLanguageText(1206);
    }
}

// A record's frequency digits as the grid shows them; digits that are no number are warned of.
std::string ShownFrequency(const FixedText<9>& digits, const AppState& app, MessageSink& messages) {
    const auto shown = DigitsToFrequency(digits.Stripped(), app.limits);
    ShowWarning(messages, FrequencyWarningText(shown.warning, app.texts));
    return shown.value;
}

} // namespace

std::string TransmitFrequencyText(const ChannelRecord& channel, const std::string& receiveText,
                                  const AppState& app, MessageSink& messages) {
    // The offset is converted first, so its warning is issued even for a simplex channel whose
    // transmit text ends up being the receive text.
    const std::string offsetText = ShownFrequency(channel.OffsetFrequency, app, messages);
    const int direction = channel.OffsetDirection;
    if (offsetText.empty() || (direction != kMinus && direction != kPlus))
        return receiveText;
    // A channel without a receive frequency has no transmit frequency either.
    const auto receive = ScaledValue(receiveText, kFrequencyDecimals);
    const auto offset = ScaledValue(offsetText, kFrequencyDecimals);
    if (receiveText.empty() || !receive || !offset)
        return receiveText;
    // Worked example: receive "145.50000" and offset ".60000" with direction minus give 14550000 -
    // 60000 = 14490000 units, shown as "144.90000".
    return FrequencyFormat(direction == kMinus ? *receive - *offset : *receive + *offset);
}

ChannelRowTexts ChannelCellTexts(const ChannelRecord& channel,
                                 const std::vector<std::string>& steps, const AppState& app,
                                 MessageSink& messages) {
    ChannelRowTexts texts;
    // Column 1 must be filled before column 2, because column 2 is derived from this text.
    texts[1] = ShownFrequency(channel.RxFrequency, app, messages);
    texts[2] = TransmitFrequencyText(channel, texts[1], app, messages);
    texts[3] = ChannelName(channel);
    texts[4] = StepText(channel, steps);
    texts[5] = BandwidthText(channel);
    texts[6] = GroupText(channel, app);
    texts[7] = PowerText(channel, app);
    // The off text is fetched once and shared by both tone columns.
    const std::string offText = ToneOffText(app.texts);
    texts[8] = ToneCodeToText(channel.RxTone.Raw(), offText);
    texts[9] = ToneCodeToText(channel.TxTone.Raw(), offText);
    texts[10] = SignallingText(channel, app);
    return texts;
}

} // namespace krv
