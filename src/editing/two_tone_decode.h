#pragma once

#include "codeplug/tone_settings.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

// The decode page of the 2-Tone editor: a decode format pairs two of the four tone boxes A, B, C,
// D (boxes 0..3), or names one for a long tone.
inline constexpr int kDecodeToneBoxCount = 4;
inline constexpr int kNoBox = -1;

struct DecodeFormat {
    const char* text;
    int firstBox;
    int secondBox; // kNoBox for the long formats
};

// The 15 formats, DecodeFormat being the position.
const std::array<DecodeFormat, 15>& DecodeFormats();

// The boxes a format uses, in order; none for a format outside the list.
std::vector<int> BoxesOfFormat(int format);

// A tone box's field: ToneA .. ToneD.
LittleEndianWord& DecodeToneOfBox(TwoToneSettings& settings, int box);
const LittleEndianWord& DecodeToneOfBox(const TwoToneSettings& settings, int box);

// What opening the editor corrects in its working copy: a side tone above 1 becomes off, and a
// tone A..D whose high byte is 0 or 255 takes its default (321.7, 928.1, 626.5, 2043.8 Hz).
void CorrectTwoToneOnOpening(TwoToneSettings& settings);

// A tone box's text once it lost the focus: its number (an empty box counting as 0) limited to
// 288..3116 Hz, as plain number text; a text that is not a number gives 2000.
std::string DecodeBoxTextOnLeaving(std::string_view text);

// A tone box's value at OK: a text that is not a number gives 2000, a number is limited to
// 280..3116 Hz.
double DecodeBoxValueAtOk(std::string_view text);

// OK on the decode page: the format, its first and second decode tones with their dividers (the
// second 0 for a long format) and the tones A..D, all from the boxes' values in hertz.
void StoreDecodeSettings(TwoToneSettings& settings, int format,
                         const std::array<double, kDecodeToneBoxCount>& boxes);

} // namespace krv
