#pragma once

#include "app/language_texts.h"

#include <string>
#include <string_view>
#include <vector>

namespace krv {

// Tone codes are four hexadecimal characters: "FFFF" off, "01ii" CTCSS tone ii of the CTCSS
// table, "02ii" DCS code ii normal, "03ii" DCS code ii inverted, 8000 + tone x 10 a
// non-standard CTCSS tone. Every tone choice shows the texts of the ToneList.
inline constexpr std::string_view kToneOff = "FFFF";
inline constexpr int kCtcssToneCount = 38;
inline constexpr int kDcsCodeCount = 104;
inline constexpr int kToneListSize = 1 + kCtcssToneCount + kDcsCodeCount; // 143

// The word every tone list shows for "no tone" (OTHER/2436) in the user's language; the tone
// conversions take it as `offText`.
std::string ToneOffText(const LanguageTexts& texts);

// Position 0 is offText; 1..38 the CTCSS tones ("67.0" .. "250.3"); 39..142 the DCS codes
// ("1--023N" .. "104--526N").
std::vector<std::string> ToneList(std::string_view offText);

// Which table ToneListPosition searches.
enum ToneKind { kDcsNormal = 1, kDcsInverted = 2, kCtcss = 3 };

// The position of text within the table of `kind`; a text not found gives its value x 10
// (rounded) when numeric, else 0. The list has no inverted DCS entries, so kind 2 always
// falls back.
int ToneListPosition(int kind, std::string_view text);

// The ToneList text of a code. An empty code reads as "FFFF"; an unknown first pair (the
// non-standard tones included) shows the off text; "03" codes show an empty text.
std::string ToneCodeToText(std::string_view code, std::string_view offText);
// The code a tone text stands for; "" for an empty or unusable text.
std::string ToneTextToCode(std::string_view text, std::string_view offText);

// Makes an empty (all blank) code "FFFF", as showing it does.
void DefaultEmptyToneCode(std::string& code);

} // namespace krv
