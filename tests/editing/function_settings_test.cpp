// The function settings' lists, how each shows and stores its field, and the power-on texts.

#include "codeplug/fixed_text.h"
#include "editing/function_settings_lists.h"
#include "editing/power_on_texts.h"
#include "editing_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

using namespace std::string_literals;

namespace krv::test {
namespace {

class FunctionSettingsListsTest : public ::testing::Test {
protected:
    // Rebuilds the lists on each call from the current channels and settings, so changes made
    // before the call are seen. A reference returned earlier points into the rebuilt vector and
    // must not be kept across calls.
    const OptionList& List(const char* name) {
        lists = FunctionSettingsLists(fixture.app.texts, channels, settings);
        const auto found = std::ranges::find_if(
            lists, [name](const OptionList& list) { return std::string_view(list.name) == name; });
        if (found == lists.end())
            ADD_FAILURE() << "no list " << name;
        return *found;
    }

    EditingFixture fixture;
    ChannelTable channels;
    OptionSettings settings;
    std::vector<OptionList> lists;
};

TEST_F(FunctionSettingsListsTest, EveryListEditsItsOwnField) {
    lists = FunctionSettingsLists(fixture.app.texts, channels, settings);
    // Twenty-four lists in total. Each list must edit a field that no other list edits, carry a
    // unique name and offer at least one entry.
    ASSERT_EQ(lists.size(), 24u);
    std::set<std::string_view> names;
    for (const OptionList& list : lists) {
        EXPECT_EQ(std::ranges::count(lists, list.field, &OptionList::field), 1) << list.name;
        EXPECT_TRUE(names.insert(list.name).second) << list.name;
        EXPECT_FALSE(list.items.empty()) << list.name;
    }
    EXPECT_EQ(std::string_view(lists.front().name), "cmbOption1702");
}

TEST_F(FunctionSettingsListsTest, ListsHoldTheirEntries) {
    // Entry 0 is text 1755. The ten entries after it run from 0.5 to 5.0 in half steps, each
    // followed by unit text 1782.
    const TextList& delays = List("cmbOption1712").items;
    ASSERT_EQ(delays.size(), 11u);
    EXPECT_EQ(delays[0], fixture.Text(1755));
    EXPECT_EQ(delays[1], "0.5" + fixture.Text(1782));
    EXPECT_EQ(delays[10], "5.0" + fixture.Text(1782));
    EXPECT_EQ(List("cmbDisplayColor").items.size(), 7u);
    EXPECT_EQ(List("cmbOption1706").items.back(), "25");
    EXPECT_EQ(List("cmbWeatherChannel").items,
              (TextList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(List("cmbOption1728").items.front(), "Off");
}

// When a list shows a stored value by text, only that text is checked. The position is checked
// only when the text is empty.
TEST_F(FunctionSettingsListsTest, StoredValuesShowAsTheirEntries) {
    const struct {
        const char* list;
        std::int16_t OptionSettings::*field;
        int value;
        int position;
        const char* text;
    } cases[] = {
        {"cmbOption1702", &OptionSettings::Option1702, 0, 0, ""},
        {"cmbOption1702", &OptionSettings::Option1702, 1, 0, ""},
        {"cmbOption1702", &OptionSettings::Option1702, 2, 1, ""},
        {"cmbOptionChannel", &OptionSettings::OptionChannel, 200, 0, "PA"},
        {"cmbOptionChannel", &OptionSettings::OptionChannel, 201, 0, "PB"},
        {"cmbOptionChannel", &OptionSettings::OptionChannel, 4, 0, "5"},
        {"cmbWeatherChannel", &OptionSettings::WeatherChannel, 6, 0, "5"},
        {"cmbToneBurst", &OptionSettings::ToneBurst, 3, 3, ""},
        {"cmbExtendedChannels", &OptionSettings::ExtendedChannels, 1, 1, ""},
    };
    for (const auto& c : cases) {
        settings = OptionSettings{};
        settings.*c.field = static_cast<std::int16_t>(c.value);
        const ShownEntry shown = ShownOptionEntry(List(c.list), settings);
        EXPECT_EQ(shown.text, c.text) << c.list << " " << c.value;
        if (shown.text.empty()) {
            EXPECT_EQ(shown.position, c.position) << c.list << " " << c.value;
        }
    }
}

TEST_F(FunctionSettingsListsTest, ChosenEntriesStoreTheirValues) {
    const struct {
        const char* list;
        int position;
        const char* text;
        int stored;
    } cases[] = {
        {"cmbOption1702", 1, "", 2},        {"cmbOptionChannel", 2, "PB", 201},
        {"cmbOptionChannel", 0, "0", -1},   {"cmbOptionChannel", 1, "150", 149},
        {"cmbWeatherChannel", 9, "10", 11}, {"cmbOption1713", 3, "90Min", 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StoredOptionValue(List(c.list), c.position, c.text), c.stored) << c.list;
}

TEST(FunctionSettingsTest, WorkModeCouplesDisplayAndWatch) {
    OptionSettings settings;
    settings.Option1796 = 1;
    // Position 1 stores 2 and sets Option1703, leaving Option1796 alone. Position 0 stores 1 and
    // clears both Option1703 and Option1796.
    ApplyOption1702(settings, 1);
    EXPECT_EQ(settings.Option1702, 2);
    EXPECT_EQ(settings.Option1703, 1);
    EXPECT_EQ(settings.Option1796, 1);
    ApplyOption1702(settings, 0);
    EXPECT_EQ(settings.Option1702, 1);
    EXPECT_EQ(settings.Option1703, 0);
    EXPECT_EQ(settings.Option1796, 0);
}

TEST(FunctionSettingsTest, WorkModeZeroIsEditedAsOne) {
    OptionSettings stored;
    stored.Option1702 = 0;
    // A stored 0 is edited as 1. Other values pass through unchanged.
    EXPECT_EQ(OptionEditBufferOf(stored).Option1702, 1);
    stored.Option1702 = 2;
    EXPECT_EQ(OptionEditBufferOf(stored).Option1702, 2);
}

TEST(PowerOnTextsTest, MessageBoxesHoldOneCharacterEach) {
    // There are seven boxes of one character each. A NUL ends the message and blanks the boxes
    // after it. A space shows as an empty box, and joining turns an empty box back into a space.
    const PowerOnMessageBoxes boxes = MessageBoxesOf("Welcome");
    EXPECT_EQ(boxes, (PowerOnMessageBoxes{"W", "e", "l", "c", "o", "m", "e"}));
    EXPECT_EQ(MessageBoxesOf("Hi\0xyz!"s), (PowerOnMessageBoxes{"H", "i", "", "", "", "", ""}));
    EXPECT_EQ(MessageBoxesOf("A B"), (PowerOnMessageBoxes{"A", "", "B", "", "", "", ""}));

    PowerOnMessageBoxes edited = boxes;
    edited[2].clear();
    EXPECT_EQ(MessageOfBoxes(edited), "We come");
}

TEST(PowerOnTextsTest, AShortPasswordEndsInANul) {
    FixedText<6> field;
    // A password shorter than the field gets a NUL after it, and FixedText fills the rest with
    // spaces. A full-length password gets no NUL.
    field.Assign(StoredPowerOnPassword("1234"));
    EXPECT_EQ(field.Raw(), std::string("1234\0 ", 6));
    field.Assign(StoredPowerOnPassword("123456"));
    EXPECT_EQ(field.Raw(), "123456");
}

} // namespace
} // namespace krv::test
