#pragma once

#include "app/language_texts.h"
#include "codeplug/dtmf_settings.h"
#include "codeplug/list_helpers.h"

#include <cstdint>
#include <vector>

namespace krv {

// How a list of the DTMF settings shows and stores its field, and what opening the editor does
// with a stored value the list has no entry for.
enum class DtmfListRule {
    kPosition,     // the field is the position; a value without entry becomes 0 in the record
    kPositionKept, // the field is the position; a value without entry shows the first entry
    kAfterFirst,   // the field is the position + 1; a value without entry shows the first entry
    kSeparator,    // the field is the position + 10; a value without entry becomes 14 ("*")
    kGroup,        // the first entry is none (255), then A..# store 10..15; any other value
                   // becomes none in the record
    kPauseTime,    // the first entry is off (0), then the number shown; a value up to 4 becomes
                   // 0 in the record, one above the last number shows off
};

// One drop-down list of the DTMF settings.
struct DtmfList {
    const char* name; // of the window's control
    std::int16_t DtmfSettings::*field;
    DtmfListRule rule;
    int captionKey; // OTHER
    bool shown;     // the PTT ID mode list is kept hidden; its value passes through
    TextList items;
};

// Every list of the DTMF settings in the window's order (the own ID box stands before the
// separator list).
std::vector<DtmfList> DtmfSettingsLists(const LanguageTexts& texts);

// The position the list shows for the record when the editor opens; a value the list has no
// entry for is corrected in the record where the rule says so.
int ShowDtmfList(const DtmfList& list, DtmfSettings& settings);

// The value the entry at `position` stores into the list's field.
std::int16_t StoredDtmfValue(const DtmfList& list, int position);

// Whether the side tone check box shows set when the editor opens; a value other than 0 and 1
// becomes 0 in the record.
bool ShowDtmfSideTone(DtmfSettings& settings);

} // namespace krv
