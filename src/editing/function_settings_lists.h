#pragma once

#include "app/language_texts.h"
#include "codeplug/channel_record.h"
#include "codeplug/function_settings.h"
#include "codeplug/list_helpers.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

// How a list of the function settings shows and stores its field.
enum class OptionListRule {
    kPosition,         // the field is the list position
    kOption1702,       // position + 1; a stored 0 shows as the first entry
    kChannel,          // the channel's text: "PA", "PB" or the channel number
    kWeatherChannel,   // the number shown + 1
    kExtendedChannels, // the position; it also decides which channels the channel list offers
};

// Where the function settings window puts a list.
enum class OptionListPlace { kLeftColumn, kRightColumn, kBesideOption1702, kHidden };

// One drop-down list of the function settings.
struct OptionList {
    const char* name; // of the window's control
    std::int16_t OptionSettings::*field;
    OptionListRule rule;
    int captionKey; // OTHER; 0 for none
    OptionListPlace place;
    TextList items;
};

// Every list of the function settings, in the window's order: the left column, the right
// column, then those kept hidden. The channel list offers what OptionChannelList does for the
// stored channel mode.
std::vector<OptionList> FunctionSettingsLists(const LanguageTexts& texts,
                                              const ChannelTable& channels,
                                              const OptionSettings& settings);

// The entry a list shows for the stored settings: the channel lists name it by its text
// (empty `text` otherwise), the others by its position.
struct ShownEntry {
    int position = 0;
    std::string text;
};
ShownEntry ShownOptionEntry(const OptionList& list, const OptionSettings& settings);

// The value the chosen entry (position and text) stores into the list's field.
std::int16_t StoredOptionValue(const OptionList& list, int position, std::string_view text);

// The settings as the window starts editing them: a stored Option1702 of 0 counts as 1.
OptionSettings OptionEditBufferOf(OptionSettings stored);

// The second work mode locks the display list on its second entry; going back to the first
// mode resets the display and the watch lists.
void ApplyOption1702(OptionSettings& settings, int position);

} // namespace krv
