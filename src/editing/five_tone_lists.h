#pragma once

#include "app/language_texts.h"
#include "codeplug/list_helpers.h"
#include "codeplug/tone_settings.h"

#include <functional>
#include <string>
#include <vector>

namespace krv {

// One drop-down list of the 5-Tone editor's own settings: how the record's value is shown as a
// position and how a position is stored. A value the list has no entry for shows position -1
// (no selection) where the list cannot correct it, and the record then keeps its value.
struct FiveToneList {
    const char* name; // of the window's control
    std::string caption;
    TextList items;
    std::function<int(FiveToneSettings&)> shown; // may correct the record, as opening does
    std::function<void(FiveToneSettings&, int position)> store;
};

// The lists in the window's order: standard, decode response, tone time, the delays and times,
// the pause digit and the pause time.
std::vector<FiveToneList> FiveToneHeaderLists(const LanguageTexts& texts);

// The tone duration lists: "30", "40" .. "100"; position + 3 is the stored tone time.
TextList ToneDurationItems();
// The decode time list, "0", "10" .. "2000", kept in the byte beside the record.
TextList DecodeTimeItems();
// Its position for the stored byte (the first entry beyond the list).
int ShownDecodeTime(std::uint8_t value);

// The decode functions of an info code and the decode responses (header and info codes).
TextList DecodeFunctionItems(const LanguageTexts& texts);
TextList DecodeResponseItems(const LanguageTexts& texts);

// What choosing an info code's decode function does to the other controls.
struct InfoFunctionEffect {
    int responseCount = 3; // choices in the response list
    int response = -1;     // the choice it selects; -1 keeps the list's own
    bool responseEnabled = true;
    bool nameEnabled = true; // a disabled name box is emptied
};
InfoFunctionEffect EffectOfFunction(int function);

// Whether the pause time can be chosen: only with a pause digit.
bool PauseTimeEnabled(int pauseDigitPosition);

} // namespace krv
