/*
 * Builds the function settings window's drop-down lists and converts between each list's entry and
 * the OptionSettings field it points at. FunctionSettingsLists ties every list to a field through
 * a member pointer and to an OptionListRule. ShownOptionEntry reads the field through that pointer
 * to pick the entry to show, and StoredOptionValue turns the chosen entry back into the field's
 * value by the same rule. The channel list's entries are fixed when the lists are built, from the
 * ExtendedChannels value the given settings hold at that moment.
 */
#include "editing/function_settings_lists.h"

#include "codeplug/number_text.h"
#include "editing/option_channels.h"

namespace krv {

namespace {

// Both ends are included; first above last gives an empty list.
TextList Numbers(int first, int last) {
    TextList list;
    for (int n = first; n <= last; ++n)
        list.push_back(std::to_string(n));
    return list;
}

// Head is taken by value, so the caller's list is copied and then extended with the tail's entries
// in order.
TextList Joined(TextList head, const TextList& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

} // namespace

std::vector<OptionList> FunctionSettingsLists(const LanguageTexts& texts,
                                              const ChannelTable& channels,
                                              const OptionSettings& settings) {
    const auto text = [&texts](int key) { return texts.GetLanguageText(key); };
    using R = OptionSettings;
    using enum OptionListRule;
    using enum OptionListPlace;
    // Position 0 is the text of key 1755, and positions 1 to 10 show k / 2 with one decimal (0.5
    // up to 5.0) followed by the text of key 1782.
    TextList delays = {text(LanguageKey(1755))};
    for (int k = 1; k <= 10; ++k)
        delays.push_back(FormatDecimal(k / 2.0, 1, 1) + text(LanguageKey(1782)));
    // Seven colour texts in key order, so a stored DisplayColor of 0 to 6 picks them in that
    // order.
    TextList colours;
    for (const int key :
         {LanguageKey(1810), LanguageKey(1811), LanguageKey(1812), LanguageKey(1813),
          LanguageKey(1814), LanguageKey(1815), LanguageKey(1816)})
        colours.push_back(text(key));
    // Shared by ExtendedChannels and Option1715; Option1714 lists the same two texts in the
    // opposite order, so its stored 0 shows the text of key 1756.
    const TextList offOn = {text(LanguageKey(1755)), text(LanguageKey(1756))};
    // Each entry gives the control name, the field, the rule, the caption key, the place and the
    // items. Option1796 has caption key 0 and sits beside Option1702 rather than in a column.
    return {
        {"cmbOption1702",
         &R::Option1702,
         kOption1702,
         LanguageKey(1702),
         kLeftColumn,
         {text(LanguageKey(1751)), text(LanguageKey(1752))}},
        {"cmbOption1796",
         &R::Option1796,
         kPosition,
         0,
         kBesideOption1702,
         {text(LanguageKey(1796)), text(LanguageKey(1797))}},
        {"cmbOptionChannel", &R::OptionChannel, kChannel, LanguageKey(1704), kLeftColumn,
         OptionChannelList(channels, settings.ExtendedChannels)},
        {"cmbOption1705", &R::Option1705, kPosition, LanguageKey(1705), kLeftColumn, Numbers(0, 9)},
        {"cmbOption1710", &R::Option1710, kPosition, LanguageKey(1710), kLeftColumn,
         Joined({text(LanguageKey(1755))}, Numbers(1, 5))},
        {"cmbToneBurst",
         &R::ToneBurst,
         kPosition,
         LanguageKey(1711),
         kLeftColumn,
         {"OFF", "1750Hz", "2100Hz", "1000Hz", "1450Hz"}},
        {"cmbOption1712", &R::Option1712, kPosition, LanguageKey(1712), kLeftColumn, delays},
        {"cmbOption1713",
         &R::Option1713,
         kPosition,
         LanguageKey(1713),
         kLeftColumn,
         {text(LanguageKey(1755)), "30Min", "60Min", "90Min", "120Min"}},
        {"cmbOption1714",
         &R::Option1714,
         kPosition,
         LanguageKey(1714),
         kLeftColumn,
         {text(LanguageKey(1756)), text(LanguageKey(1755))}},
        {"cmbTailElimination",
         &R::TailElimination,
         kPosition,
         LanguageKey(1733),
         kLeftColumn,
         {text(LanguageKey(1755)), "259.2HZ", "55HZ"}},
        {"cmbWeatherChannel", &R::WeatherChannel, kWeatherChannel, LanguageKey(1722), kLeftColumn,
         Numbers(1, 10)},
        {"cmbOption1728", &R::Option1728, kPosition, LanguageKey(1728), kLeftColumn,
         Joined({"Off"}, Numbers(1, 5))},
        {"cmbExtendedChannels", &R::ExtendedChannels, kExtendedChannels, LanguageKey(1724),
         kLeftColumn, offOn},
        {"cmbDisplayColor", &R::DisplayColor, kPosition, LanguageKey(1727), kLeftColumn, colours},
        {"cmbOption1718",
         &R::Option1718,
         kPosition,
         LanguageKey(1718),
         kRightColumn,
         {text(LanguageKey(1755)), text(LanguageKey(3010)), text(LanguageKey(3011)), "55HZ"}},
        {"cmbOption1719",
         &R::Option1719,
         kPosition,
         LanguageKey(1719),
         kRightColumn,
         {text(LanguageKey(1798)), text(LanguageKey(1799))}},
        // Settings the window keeps without showing them.
        {"cmbOption1703",
         &R::Option1703,
         kPosition,
         LanguageKey(1703),
         kHidden,
         {text(LanguageKey(1753)), text(LanguageKey(1754))}},
        {"cmbOption1707",
         &R::Option1707,
         kPosition,
         LanguageKey(1707),
         kHidden,
         {text(LanguageKey(1747)), text(LanguageKey(1748)), text(LanguageKey(1749))}},
        {"cmbOption1709",
         &R::Option1709,
         kPosition,
         LanguageKey(1709),
         kHidden,
         {"0s", "1s", "2s", "3s", "Always"}},
        {"cmbOption1716",
         &R::Option1716,
         kPosition,
         LanguageKey(1716),
         kHidden,
         {text(LanguageKey(1794)), text(LanguageKey(1795))}},
        {"cmbOptionBusyLock",
         &R::OptionBusyLock,
         kPosition,
         LanguageKey(1717),
         kHidden,
         {text(LanguageKey(1755)), "Repeater", "Busy"}},
        {"cmbOption1706", &R::Option1706, kPosition, LanguageKey(1706), kHidden, Numbers(0, 25)},
        {"cmbOption1708",
         &R::Option1708,
         kPosition,
         LanguageKey(1708),
         kHidden,
         {text(LanguageKey(1790)), text(LanguageKey(1791)), text(LanguageKey(1792))}},
        {"cmbOption1715", &R::Option1715, kPosition, LanguageKey(1715), kHidden, offOn},
    };
}

ShownEntry ShownOptionEntry(const OptionList& list, const OptionSettings& settings) {
    // The member pointer selects which int16 field of the settings this list edits.
    const int value = settings.*list.field;
    switch (list.rule) {
    case OptionListRule::kOption1702:
        // A stored 0 and a stored 1 both show position 0; stored 2 shows position 1.
        return {value == 0 ? 0 : value - 1, {}};
    case OptionListRule::kChannel:
        // Channel lists are matched by text, so the position returned is 0 and is not used for the
        // selection.
        return {0, OptionChannelText(value)};
    case OptionListRule::kWeatherChannel:
        // A stored 5 shows the text "4"; the header rule stores the shown number plus one.
        return {0, std::to_string(value - 1)};
    case OptionListRule::kPosition:
    case OptionListRule::kExtendedChannels:
        break;
    }
    return {value, {}};
}

std::int16_t StoredOptionValue(const OptionList& list, int position, std::string_view text) {
    switch (list.rule) {
    case OptionListRule::kOption1702:
        // Position 1 stores 2, the inverse of the shown position value - 1.
        return static_cast<std::int16_t>(position + 1);
    case OptionListRule::kChannel:
        return static_cast<std::int16_t>(OptionChannelValue(text));
    case OptionListRule::kWeatherChannel:
        // Text "4" stores 5; a text that is not a number falls back to -1 and stores 0.
        return static_cast<std::int16_t>(NumberOr(text, -1) + 1);
    case OptionListRule::kPosition:
    case OptionListRule::kExtendedChannels:
        break;
    }
    return static_cast<std::int16_t>(position);
}

OptionSettings OptionEditBufferOf(OptionSettings stored) {
    // The copy taken by value is changed, so the stored settings keep their 0.
    if (stored.Option1702 == 0)
        stored.Option1702 = 1;
    return stored;
}

void ApplyOption1702(OptionSettings& settings, int position) {
    // Only position 1 is the second mode; any other position sets Option1703 to 0 and clears
    // Option1796, while the second mode leaves Option1796 as it was.
    const bool secondMode = position == 1;
    settings.Option1703 = secondMode ? 1 : 0;
    if (!secondMode)
        settings.Option1796 = 0;
    settings.Option1702 = static_cast<std::int16_t>(position + 1);
}

} // namespace krv
