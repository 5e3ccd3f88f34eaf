/*
 * Lists the table's regular channels as shown numbers (channel number - 1) and converts between a
 * list text and the stored channel number.
 */
#include "editing/regular_channels.h"

#include <algorithm>
#include <vector>

namespace krv {

TextList RegularChannelList(const ChannelTable& channels) {
    std::vector<int> shown;
    // A count outside 0 to the table size is clamped, so a negative count gives an empty list.
    const int count = std::clamp<int>(channels.ChannelCount, 0, ChannelTable::kSize);
    for (int k = 0; k < count; ++k) {
        const int number = channels.entries[static_cast<std::size_t>(k)].Number;
        if (number >= 1 && number <= ChannelTable::kRegularChannels)
            shown.push_back(number - 1);
    }
    std::sort(shown.begin(), shown.end());
    // Duplicate channel numbers in the table appear once, since sorting puts them next to each
    // other.
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    TextList list;
    for (int value : shown)
        list.push_back(std::to_string(value));
    return list;
}

std::string RegularChannelText(int number) {
    return std::to_string(number - 1);
}

std::uint8_t RegularChannelOf(std::string_view text) {
    const int shown = NumberOr(text, -1);
    // "11" stores 12 and "199" stores 200; a negative, too large or non-numeric text stores 0.
    if (shown < 0 || shown >= ChannelTable::kRegularChannels)
        return 0;
    return static_cast<std::uint8_t>(shown + 1);
}

} // namespace krv
