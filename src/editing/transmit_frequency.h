#pragma once

#include "codeplug/channel_record.h"
#include "codeplug/frequency.h"
#include "editing/frequency_value.h"

#include <optional>
#include <string>
#include <string_view>

namespace krv {

// OffsetDirection: where a channel transmits, seen from its receive frequency.
enum OffsetDirectionValue : int { kSimplex = 0, kTransmitBelow = 1, kTransmitAbove = 2 };
// One of the three; a record may hold any other number.
bool IsOffsetDirection(int direction);

// The transmit frequency of a channel that receives on rx: rx itself when simplex, rx minus or
// plus the offset for the other two directions; nothing for a direction no channel can hold.
std::optional<Frequency> TransmitFrequency(Frequency rx, int direction, Frequency offset);

// The direction and the offset that put a channel receiving on rx on the transmit frequency tx.
struct ChannelOffset {
    int direction = kSimplex;
    Frequency distance;
};
ChannelOffset OffsetBetween(Frequency rx, Frequency tx);

// The transmit frequency a channel shows beside its receive frequency `rxText` (as
// DigitsToFrequency shows it): the receive frequency moved by the channel's offset, written
// with at least `integerDigits` digits before the point. A simplex channel, one whose record
// holds no offset and one whose receive text is not a frequency repeat the receive text; a
// direction no channel can hold shows nothing. An offset that is not a number warns NotNumeric
// and counts as 0.
Warned<std::string> ShownTransmitFrequency(const ChannelRecord& channel, std::string_view rxText,
                                           int integerDigits);

} // namespace krv
