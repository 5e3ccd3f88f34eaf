/*
 * Keeps each 2-Tone or 5-Tone channel's code index pointing at a code in use, by passing it
 * through ValidTwoToneCode or ValidFiveToneCode.
 */
#include "codeplug/signalling_references.h"

#include <algorithm>

namespace krv {

namespace {
constexpr int kTwoToneSignalling = 2;
constexpr int kFiveToneSignalling = 3;
} // namespace

void RepairSignallingReferences(Codeplug& codeplug) {
    ChannelTable& table = codeplug.channels;
    // The count is clamped so that a negative or oversized value never reads outside entries.
    // Channels of other signalling types keep their indexes.
    const int count = std::clamp<int>(table.ChannelCount, 0, ChannelTable::kSize);
    for (int i = 0; i < count; ++i) {
        ChannelRecord& channel = table.entries[i];
        if (channel.SignallingType == kTwoToneSignalling)
            channel.TwoToneIndex = static_cast<std::int16_t>(
                ValidTwoToneCode(codeplug.settings.twoTone, channel.TwoToneIndex));
        else if (channel.SignallingType == kFiveToneSignalling)
            channel.FiveToneIndex = static_cast<std::int16_t>(
                ValidFiveToneCode(codeplug.settings.fiveTone, channel.FiveToneIndex));
    }
}

} // namespace krv
