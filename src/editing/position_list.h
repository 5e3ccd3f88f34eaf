#pragma once

#include "codeplug/list_helpers.h"

#include <cstdint>

namespace krv {

// A drop-down list of the scan or alarm editor whose field holds the selected position plus a
// fixed offset (a time list starting at 1 stores the number shown).
template <class Record> struct PositionList {
    const char* name; // of the window's control
    std::uint8_t Record::*field;
    int captionKey; // OTHER
    bool shown;     // a hidden list still loads and stores its field
    int offset;
    TextList items;

    // The position the list shows for the record; a value without entry shows the first entry.
    int ShownPosition(const Record& record) const {
        const int position = record.*field - offset;
        return position >= 0 && position < static_cast<int>(items.size()) ? position : 0;
    }
    // The value the entry at `position` stores.
    std::uint8_t StoredValue(int position) const {
        return static_cast<std::uint8_t>(position + offset);
    }
};

// The numbers first..last in decimal.
TextList NumberItems(int first, int last);

} // namespace krv
