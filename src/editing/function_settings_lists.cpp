#include "editing/function_settings_lists.h"

#include "codeplug/number_text.h"
#include "editing/option_channels.h"

namespace krv {

namespace {

TextList Numbers(int first, int last) {
    TextList list;
    for (int n = first; n <= last; ++n)
        list.push_back(std::to_string(n));
    return list;
}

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
    TextList delays = {text(1755)};
    for (int k = 1; k <= 10; ++k)
        delays.push_back(FormatDecimal(k / 2.0, 1, 1) + text(1782));
    TextList colours;
    for (int key = 1810; key <= 1816; ++key)
        colours.push_back(text(key));
    const TextList offOn = {text(1755), text(1756)};
    return {
        {"cmbOption1702", &R::Option1702, kOption1702, 1702, kLeftColumn, {text(1751), text(1752)}},
        {"cmbOption1796",
         &R::Option1796,
         kPosition,
         0,
         kBesideOption1702,
         {text(1796), text(1797)}},
        {"cmbOptionChannel", &R::OptionChannel, kChannel, 1704, kLeftColumn,
         OptionChannelList(channels, settings.ExtendedChannels)},
        {"cmbOption1705", &R::Option1705, kPosition, 1705, kLeftColumn, Numbers(0, 9)},
        {"cmbOption1710", &R::Option1710, kPosition, 1710, kLeftColumn,
         Joined({text(1755)}, Numbers(1, 5))},
        {"cmbToneBurst",
         &R::ToneBurst,
         kPosition,
         1711,
         kLeftColumn,
         {"OFF", "1750Hz", "2100Hz", "1000Hz", "1450Hz"}},
        {"cmbOption1712", &R::Option1712, kPosition, 1712, kLeftColumn, delays},
        {"cmbOption1713",
         &R::Option1713,
         kPosition,
         1713,
         kLeftColumn,
         {text(1755), "30Min", "60Min", "90Min", "120Min"}},
        {"cmbOption1714", &R::Option1714, kPosition, 1714, kLeftColumn, {text(1756), text(1755)}},
        {"cmbTailElimination",
         &R::TailElimination,
         kPosition,
         1733,
         kLeftColumn,
         {text(1755), "259.2HZ", "55HZ"}},
        {"cmbWeatherChannel", &R::WeatherChannel, kWeatherChannel, 1722, kLeftColumn,
         Numbers(1, 10)},
        {"cmbOption1728", &R::Option1728, kPosition, 1728, kLeftColumn,
         Joined({"Off"}, Numbers(1, 5))},
        {"cmbExtendedChannels", &R::ExtendedChannels, kExtendedChannels, 1724, kLeftColumn, offOn},
        {"cmbDisplayColor", &R::DisplayColor, kPosition, 1727, kLeftColumn, colours},
        {"cmbOption1718",
         &R::Option1718,
         kPosition,
         1718,
         kRightColumn,
         {text(1755), text(3010), text(3011), "55HZ"}},
        {"cmbOption1719", &R::Option1719, kPosition, 1719, kRightColumn, {text(1798), text(1799)}},
        // Settings the window keeps without showing them.
        {"cmbOption1703", &R::Option1703, kPosition, 1703, kHidden, {text(1753), text(1754)}},
        {"cmbOption1707",
         &R::Option1707,
         kPosition,
         1707,
         kHidden,
         {text(1747), text(1748), text(1749)}},
        {"cmbOption1709",
         &R::Option1709,
         kPosition,
         1709,
         kHidden,
         {"0s", "1s", "2s", "3s", "Always"}},
        {"cmbOption1716", &R::Option1716, kPosition, 1716, kHidden, {text(1794), text(1795)}},
        {"cmbOptionBusyLock",
         &R::OptionBusyLock,
         kPosition,
         1717,
         kHidden,
         {text(1755), "Repeater", "Busy"}},
        {"cmbOption1706", &R::Option1706, kPosition, 1706, kHidden, Numbers(0, 25)},
        {"cmbOption1708",
         &R::Option1708,
         kPosition,
         1708,
         kHidden,
         {text(1790), text(1791), text(1792)}},
        {"cmbOption1715", &R::Option1715, kPosition, 1715, kHidden, offOn},
    };
}

ShownEntry ShownOptionEntry(const OptionList& list, const OptionSettings& settings) {
    const int value = settings.*list.field;
    switch (list.rule) {
    case OptionListRule::kOption1702:
        return {value == 0 ? 0 : value - 1, {}};
    case OptionListRule::kChannel:
        return {0, OptionChannelText(value)};
    case OptionListRule::kWeatherChannel:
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
        return static_cast<std::int16_t>(position + 1);
    case OptionListRule::kChannel:
        return static_cast<std::int16_t>(OptionChannelValue(text));
    case OptionListRule::kWeatherChannel:
        return static_cast<std::int16_t>(NumberOr(text, -1) + 1);
    case OptionListRule::kPosition:
    case OptionListRule::kExtendedChannels:
        break;
    }
    return static_cast<std::int16_t>(position);
}

OptionSettings OptionEditBufferOf(OptionSettings stored) {
    if (stored.Option1702 == 0)
        stored.Option1702 = 1;
    return stored;
}

void ApplyOption1702(OptionSettings& settings, int position) {
    const bool secondMode = position == 1;
    settings.Option1703 = secondMode ? 1 : 0;
    if (!secondMode)
        settings.Option1796 = 0;
    settings.Option1702 = static_cast<std::int16_t>(position + 1);
}

} // namespace krv
