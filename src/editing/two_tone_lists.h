#pragma once

#include "app/language_texts.h"
#include "codeplug/list_helpers.h"
#include "codeplug/tone_settings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace krv {

// One drop-down list of the 2-Tone editor: its field is the position plus `offset`; a stored
// value the list has no entry for shows the `fallback` entry, the record keeping its value until
// OK stores what the list shows.
struct TwoToneList {
    const char* name; // of the window's control
    std::string caption;
    std::uint8_t TwoToneSettings::*field;
    TextList items;
    int offset = 0;
    int fallback = 0;
};

// The five timing lists of the encode page, in the window's order: the first, second and long
// tone times (0.5 .. 10.0 s), the gap (0 .. 2000 ms) and the fourth time (0.0 .. 25.0 s).
std::vector<TwoToneList> TwoToneEncodeLists(const LanguageTexts& texts);
// The decode format and decode response lists of the decode page.
std::vector<TwoToneList> TwoToneDecodeLists(const LanguageTexts& texts);

// The position the list shows for the record.
int ShownTwoTonePosition(const TwoToneList& list, const TwoToneSettings& settings);
// Stores the entry at `position` into the list's field.
void StoreTwoTonePosition(const TwoToneList& list, TwoToneSettings& settings, int position);

} // namespace krv
