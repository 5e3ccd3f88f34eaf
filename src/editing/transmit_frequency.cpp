/*
 * Converts between a channel's receive frequency, offset direction and offset and its transmit
 * frequency, and writes the transmit frequency shown beside the receive one.
 */
#include "editing/transmit_frequency.h"

namespace krv {

bool IsOffsetDirection(int direction) {
    return direction == kSimplex || direction == kTransmitBelow || direction == kTransmitAbove;
}

std::optional<Frequency> TransmitFrequency(Frequency rx, int direction, Frequency offset) {
    switch (direction) {
    case kSimplex:
        return rx;
    case kTransmitBelow:
        return rx - offset;
    case kTransmitAbove:
        return rx + offset;
    default:
        return std::nullopt;
    }
}

// Example: rx 145.000 and tx 144.400 give kTransmitBelow with a distance of 0.600; equal
// frequencies give simplex with a zero distance.
ChannelOffset OffsetBetween(Frequency rx, Frequency tx) {
    if (tx == rx)
        return {kSimplex, Frequency()};
    return rx > tx ? ChannelOffset{kTransmitBelow, rx - tx}
                   : ChannelOffset{kTransmitAbove, tx - rx};
}

Warned<std::string> ShownTransmitFrequency(const ChannelRecord& channel, std::string_view rxText,
                                           int integerDigits) {
    const int direction = channel.OffsetDirection;
    if (!IsOffsetDirection(direction))
        return {};
    const std::string offsetDigits = channel.OffsetFrequency.Stripped();
    const auto rx = Frequency::FromText(rxText);
    // Each of these cases repeats rxText unchanged and gives no warning.
    if (direction == kSimplex || !rx || offsetDigits.empty() || offsetDigits == kNoFrequencyDigits)
        return {std::string(rxText)};
    const Warned<std::string> offsetText = DigitsToOffset(offsetDigits);
    const auto offset = Frequency::FromText(offsetText.value).value_or(Frequency());
    // At this point the direction is one of the two offset directions, so TransmitFrequency always
    // returns a value. An offset text that is not a number counts as zero and keeps its warning.
    return {TransmitFrequency(*rx, direction, offset)->Text(integerDigits), offsetText.warning};
}

} // namespace krv
