/*
 * Handles the decode page of the 2-Tone editor: the table of decode formats and the boxes each one
 * uses, the link from a box to its ToneA..ToneD field, and the tidying of box texts. Opening the
 * editor corrects its working copy, and leaving a box tidies that box's text. At OK each box's
 * value is read and all four are handed to StoreDecodeSettings, which writes the format, the
 * decode tones with their dividers and the four tones.
 */
#include "editing/two_tone_decode.h"

#include "codeplug/number_text.h"
#include "editing/two_tone_tones.h"

#include <algorithm>

namespace krv {

namespace {

// The lower limit applied at OK; leaving a box limits with kLowestTwoTone instead.
constexpr double kLowestToneAtOk = 280;
// Used for a box text that is not a number, both when a box is left and at OK.
constexpr double kToneOfNoNumber = 2000;

// Tones A..D of new data, in tenths.
constexpr std::array<std::uint16_t, kDecodeToneBoxCount> kDefaultTones = {3217, 9281, 6265, 20438};

constexpr int A = 0, B = 1, C = 2, D = 3;

// Maps a box number to its tone field, A to ToneA and so on.
constexpr LittleEndianWord TwoToneSettings::*kToneOfBox[kDecodeToneBoxCount] = {
    &TwoToneSettings::ToneA, &TwoToneSettings::ToneB, &TwoToneSettings::ToneC,
    &TwoToneSettings::ToneD};

} // namespace

const std::array<DecodeFormat, 15>& DecodeFormats() {
    // The position is the stored DecodeFormat value: first the twelve ordered pairs of distinct
    // boxes, then the long formats for A, B and C.
    static constexpr std::array<DecodeFormat, 15> formats = {{
        {"A-B", A, B},
        {"A-C", A, C},
        {"A-D", A, D},
        {"B-A", B, A},
        {"B-C", B, C},
        {"B-D", B, D},
        {"C-A", C, A},
        {"C-B", C, B},
        {"C-D", C, D},
        {"D-A", D, A},
        {"D-B", D, B},
        {"D-C", D, C},
        {"Long A", A, kNoBox},
        {"Long B", B, kNoBox},
        {"Long C", C, kNoBox},
    }};
    return formats;
}

std::vector<int> BoxesOfFormat(int format) {
    if (format < 0 || format >= static_cast<int>(DecodeFormats().size()))
        return {};
    const DecodeFormat& shown = DecodeFormats()[static_cast<std::size_t>(format)];
    // Example: format 4 (B-C) gives {1, 2}, and format 13 (Long B) gives {1}.
    if (shown.secondBox == kNoBox)
        return {shown.firstBox};
    return {shown.firstBox, shown.secondBox};
}

LittleEndianWord& DecodeToneOfBox(TwoToneSettings& settings, int box) {
    return settings.*kToneOfBox[box];
}

const LittleEndianWord& DecodeToneOfBox(const TwoToneSettings& settings, int box) {
    return settings.*kToneOfBox[box];
}

void CorrectTwoToneOnOpening(TwoToneSettings& settings) {
    if (settings.SideTone > 1)
        settings.SideTone = 0;
    for (int box = 0; box < kDecodeToneBoxCount; ++box) {
        LittleEndianWord& tone = DecodeToneOfBox(settings, box);
        // bytes[1] is the high byte of the little-endian word, so a stored 0x00FF or 0xFF12 takes
        // the default.
        const std::uint8_t high = tone.bytes[1];
        if (high == 0 || high == 0xFF)
            tone.SetValue(kDefaultTones[static_cast<std::size_t>(box)]);
    }
}

std::string DecodeBoxTextOnLeaving(std::string_view text) {
    // An empty box counts as 0 and is then raised to kLowestTwoTone; for example "5000" becomes
    // the text of kHighestTwoTone.
    const std::optional<double> value = text.empty() ? std::optional<double>(0) : NumberValue(text);
    if (!value)
        return PlainNumberText(kToneOfNoNumber);
    return PlainNumberText(std::clamp(*value, kLowestTwoTone, kHighestTwoTone));
}

double DecodeBoxValueAtOk(std::string_view text) {
    const std::optional<double> value = NumberValue(text);
    return value ? std::clamp(*value, kLowestToneAtOk, kHighestTwoTone) : kToneOfNoNumber;
}

void StoreDecodeSettings(TwoToneSettings& settings, int format,
                         const std::array<double, kDecodeToneBoxCount>& boxes) {
    settings.DecodeFormat = static_cast<std::uint8_t>(format);
    // A format outside the list uses no boxes. The decode tones and dividers then keep their old
    // values, while DecodeFormat and the four tones are still written.
    const std::vector<int> used = BoxesOfFormat(format);
    if (!used.empty()) {
        const TwoToneValue first = DecodeToneValue(boxes[static_cast<std::size_t>(used[0])]);
        settings.DecodeFirstTone.SetValue(first.tenths);
        settings.DecodeFirstDivider.SetValue(first.divider);
        // A long format stores a default TwoToneValue as its second tone and divider.
        const TwoToneValue second = used.size() > 1
                                        ? DecodeToneValue(boxes[static_cast<std::size_t>(used[1])])
                                        : TwoToneValue{};
        settings.DecodeSecondTone.SetValue(second.tenths);
        settings.DecodeSecondDivider.SetValue(second.divider);
    }
    // All four boxes are stored whatever the format uses, so the boxes it does not use keep what
    // was typed.
    for (int box = 0; box < kDecodeToneBoxCount; ++box)
        DecodeToneOfBox(settings, box).SetValue(ToneTenths(boxes[static_cast<std::size_t>(box)]));
}

} // namespace krv
