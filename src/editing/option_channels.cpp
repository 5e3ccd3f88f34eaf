/*
 * Builds and reads the power-on channel list: which channel numbers a channel mode offers, and how
 * an OptionChannel value (number - 1) maps to its list text and back, with the two special
 * channels shown as "PA" and "PB".
 */
#include "editing/option_channels.h"

namespace krv {

namespace {

// Values are channel numbers minus one, as OptionChannel stores them.
constexpr int kPaValue = ChannelTable::kPaChannel - 1;
constexpr int kPbValue = ChannelTable::kPbChannel - 1;
constexpr int kLastRestrictedChannel = 22;

bool IsOffered(const ChannelTable& channels, int number, int ExtendedChannels) {
    // A number offered in either mode must still be a valid channel in the table.
    if (!IsValidChannel(channels, number))
        return false;
    // An ExtendedChannels value other than 0 or 1 offers no channel.
    return (ExtendedChannels == 0 && number <= kLastRestrictedChannel) || ExtendedChannels == 1;
}

} // namespace

bool IsValidChannel(const ChannelTable& channels, int number) {
    // Only the first ChannelCount entries are searched, capped at the table size; the first entry
    // with a matching number and Valid 1 is enough.
    for (int i = 0; i < channels.ChannelCount && i < ChannelTable::kSize; ++i) {
        const ChannelRecord& channel = channels.entries[static_cast<std::size_t>(i)];
        if (channel.Number == number && channel.Valid == 1)
            return true;
    }
    return false;
}

TextList OptionChannelList(const ChannelTable& channels, int ExtendedChannels) {
    TextList list;
    // Counting up from 1 keeps the list ascending, and the loop stops at the PB channel.
    for (int number = 1; number <= ChannelTable::kPbChannel; ++number) {
        if (IsOffered(channels, number, ExtendedChannels))
            list.push_back(OptionChannelText(number - 1));
    }
    if (list.empty())
        list.emplace_back("0");
    return list;
}

std::string OptionChannelText(int OptionChannel) {
    if (OptionChannel == kPaValue)
        return "PA";
    if (OptionChannel == kPbValue)
        return "PB";
    return std::to_string(OptionChannel + 1);
}

int OptionChannelValue(std::string_view text) {
    if (text == "PA")
        return kPaValue;
    if (text == "PB")
        return kPbValue;
    // "12" gives 11; a text that is not a number gives -1.
    return NumberOr(text, 0) - 1;
}

} // namespace krv
