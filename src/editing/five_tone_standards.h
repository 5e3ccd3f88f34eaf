#pragma once

#include "app/language_texts.h"
#include "codeplug/list_helpers.h"

#include <array>
#include <string>
#include <string_view>

namespace krv {

// One 5-Tone standard: the tone frequency of each digit 0..9, A..F as the radio's table gives
// it (empty where the standard has no tone for the digit) and the tone duration it calls for.
struct FiveToneStandard {
    const char* name;
    std::array<const char*, 16> frequencies;
    int durationMs;
    bool repeatLine; // its text names the repeat tone "E"
};

inline constexpr int kFiveToneStandardCount = 14;

// The standards in list order: the position is the stored standard number.
const std::array<FiveToneStandard, kFiveToneStandardCount>& FiveToneStandards();

// The standard names, as every standard list holds them.
TextList FiveToneStandardNames();

// The duration a standard calls for, in ms; 70 for a name that is no standard.
int DefaultDurationOf(std::string_view name);

// The text the standards box shows for a standard: its name, the frequency of every digit, its
// duration and the group (and repeat) tone digits; lines end in CR LF. A name that is no
// standard gives the name and the heading line only.
std::string FiveToneStandardText(const LanguageTexts& texts, std::string_view name);

} // namespace krv
