/*
 * Creates, labels, finds and deletes channel records in a ChannelTable, whose used entries sit at
 * the front. Lookup and deletion clamp ChannelCount to 0..203 before indexing the array.
 */
#include "codeplug/channel_record.h"

#include <algorithm>

namespace krv {

ChannelRecord NewChannelRecord(int number) {
    ChannelRecord record;
    record.Number = static_cast<std::int16_t>(number);
    // The receive frequency starts as nine F's, no frequency, and the offset as all zeros;
    // StepIndex and Bandwidth take these starting values.
    record.RxFrequency.Assign("FFFFFFFFF");
    record.OffsetFrequency.Assign("000000000");
    record.StepIndex = 4;
    record.Bandwidth = 2;
    record.PttIdCode.Assign("00000");
    return record;
}

std::string ChannelLabel(int number) {
    switch (number) {
    case ChannelTable::kPaChannel:
        return "PA";
    case ChannelTable::kPbChannel:
        return "PB";
    case ChannelTable::kVfoChannel:
        return "VFO";
    default:
        return std::to_string(number);
    }
}

int ChannelIndexOf(const ChannelTable& table, int number) {
    // A negative count searches nothing, and a count above 203 searches only the 203 entries.
    const int count = std::clamp<int>(table.ChannelCount, 0, ChannelTable::kSize);
    for (int i = 0; i < count; ++i) {
        if (table.entries[i].Number == number)
            return i;
    }
    return -1;
}

bool FindChannel(const ChannelTable& table, int number) {
    return ChannelIndexOf(table, number) >= 0;
}

void DeleteChannel(ChannelTable& table, int number) {
    const int index = ChannelIndexOf(table, number);
    if (index < 0)
        return;
    const int count = std::clamp<int>(table.ChannelCount, 0, ChannelTable::kSize);
    // Shifts entries index+1..count-1 down one place; the old last entry stays as a copy in slot
    // count-1, outside the new count.
    std::move(table.entries.begin() + index + 1, table.entries.begin() + count,
              table.entries.begin() + index);
    --table.ChannelCount;
}

} // namespace krv
