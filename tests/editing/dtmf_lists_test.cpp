// The DTMF settings lists: their entries, the entry each shows for a stored value (and the
// corrections opening makes in the record), and the value each entry stores.

#include "editing/dtmf_lists.h"
#include "editing_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace krv {
namespace {

class DtmfListsTest : public ::testing::Test, public test::EditingFixture {
protected:
    // A missing list records a failure and returns the first list, so the test goes on without
    // reading past the vector.
    const DtmfList& List(const std::string& name) const {
        for (const DtmfList& list : lists)
            if (name == list.name)
                return list;
        ADD_FAILURE() << "no list " << name;
        return lists.front();
    }

    // The lists take their captions from the fixture's texts.
    std::vector<DtmfList> lists = DtmfSettingsLists(app.texts);
};

TEST_F(DtmfListsTest, ListsHoldTheirEntriesInTheWindowsOrder) {
    std::vector<std::string> names;
    for (const DtmfList& list : lists)
        names.push_back(list.name);
    EXPECT_EQ(names, (std::vector<std::string>{
                         "cmbAni", "cmbToneTime", "cmbPttIdMode", "cmbSeparator", "cmbGroup",
                         "cmbDecodeResponse", "cmbFirstDigitDelay", "cmbPreSendDelay",
                         "cmbResetTime", "cmbPostSendDelay", "cmbPauseTime"}));
    // cmbPttIdMode is built but not shown.
    EXPECT_FALSE(List("cmbPttIdMode").shown);

    const std::string off = Text(1755);
    const std::string ms = Text(1780);
    EXPECT_EQ(List("cmbAni").items, (TextList{off, Text(1756)}));
    EXPECT_EQ(List("cmbToneTime").items,
              (TextList{"30" + ms, "50" + ms, "100" + ms, "200" + ms, "300" + ms, "500" + ms}));
    EXPECT_EQ(List("cmbPttIdMode").items, (TextList{off, Text(1765), Text(1766), Text(1767)}));
    EXPECT_EQ(List("cmbSeparator").items, (TextList{"A", "B", "C", "D", "*", "#"}));
    EXPECT_EQ(List("cmbGroup").items, (TextList{off, "A", "B", "C", "D", "*", "#"}));
    EXPECT_EQ(List("cmbDecodeResponse").items, (TextList{Text(1650), Text(1651), Text(1653)}));

    const struct {
        const char* name;
        std::size_t count;
        const char* first;
        const char* second;
        const char* last;
    } numbered[] = {
        {"cmbFirstDigitDelay", 251, "0", "10", "2500"},
        {"cmbPreSendDelay", 250, "10", "20", "2500"},
        {"cmbResetTime", 251, "0.0", "0.1", "25.0"},
        {"cmbPostSendDelay", 250, "10", "20", "2500"},
        {"cmbPauseTime", 72, off.c_str(), "5", "75"},
    };
    for (const auto& n : numbered) {
        const TextList& items = List(n.name).items;
        ASSERT_EQ(items.size(), n.count) << n.name;
        EXPECT_EQ(items[0], n.first) << n.name;
        EXPECT_EQ(items[1], n.second) << n.name;
        EXPECT_EQ(items.back(), n.last) << n.name;
    }
    EXPECT_EQ(List("cmbResetTime").items[5], "0.5");
    EXPECT_EQ(List("cmbResetTime").items[123], "12.3");
}

TEST_F(DtmfListsTest, OpeningShowsEachValueAndCorrectsTheRecordWhereItShould) {
    const struct Case {
        const char* list;
        std::int16_t stored;
        int shown;           // position
        std::int16_t record; // the field after opening
        std::int16_t ok;     // what OK stores back from that position
    } cases[] = {
        {"cmbAni", 1, 1, 1, 1},
        {"cmbAni", 2, 0, 0, 0},
        {"cmbAni", -1, 0, 0, 0},
        {"cmbToneTime", 5, 5, 5, 5},
        {"cmbToneTime", 6, 0, 0, 0},
        {"cmbPttIdMode", 3, 3, 3, 3},
        {"cmbPttIdMode", 4, 0, 0, 0},
        {"cmbSeparator", 10, 0, 10, 10},
        {"cmbSeparator", 15, 5, 15, 15},
        {"cmbSeparator", 9, 4, 14, 14},
        {"cmbSeparator", 255, 4, 14, 14},
        {"cmbGroup", 10, 1, 10, 10},
        {"cmbGroup", 15, 6, 15, 15},
        {"cmbGroup", 255, 0, 255, 255},
        {"cmbGroup", 9, 0, 255, 255},
        {"cmbGroup", 16, 0, 255, 255},
        {"cmbDecodeResponse", 2, 2, 2, 2},
        {"cmbDecodeResponse", 3, 0, 0, 0},
        {"cmbFirstDigitDelay", 250, 250, 250, 250},
        {"cmbFirstDigitDelay", 251, 0, 0, 0},
        {"cmbPreSendDelay", 20, 19, 20, 20},
        {"cmbPreSendDelay", 0, 0, 0, 1},
        {"cmbPreSendDelay", 251, 0, 251, 1},
        {"cmbResetTime", 5, 5, 5, 5},
        {"cmbResetTime", 250, 250, 250, 250},
        {"cmbResetTime", 300, 0, 300, 0},
        {"cmbPostSendDelay", 1, 0, 1, 1},
        {"cmbPostSendDelay", 250, 249, 250, 250},
        {"cmbPauseTime", 40, 36, 40, 40},
        {"cmbPauseTime", 5, 1, 5, 5},
        {"cmbPauseTime", 75, 71, 75, 75},
        {"cmbPauseTime", 0, 0, 0, 0},
        {"cmbPauseTime", 3, 0, 0, 0},
        {"cmbPauseTime", -2, 0, 0, 0},
        {"cmbPauseTime", 76, 0, 76, 0},
    };
    for (const Case& c : cases) {
        const DtmfList& list = List(c.list);
        DtmfSettings settings;
        // field is a pointer to a member of DtmfSettings, so one loop covers every list.
        settings.*list.field = c.stored;
        const std::string what = std::string(c.list) + " " + std::to_string(c.stored);
        const int shown = ShowDtmfList(list, settings);
        EXPECT_EQ(shown, c.shown) << what;
        EXPECT_EQ(settings.*list.field, c.record) << what;
        EXPECT_EQ(StoredDtmfValue(list, shown), c.ok) << what;
    }
}

// Storing any entry's value and opening again must show that entry and leave the record untouched.
TEST_F(DtmfListsTest, EveryEntryStoresAValueThatShowsItAgain) {
    for (const DtmfList& list : lists) {
        for (int position = 0; position < static_cast<int>(list.items.size()); ++position) {
            DtmfSettings settings;
            settings.*list.field = StoredDtmfValue(list, position);
            const DtmfSettings stored = settings;
            EXPECT_EQ(ShowDtmfList(list, settings), position) << list.name << " " << position;
            EXPECT_EQ(settings, stored) << list.name << " " << position;
        }
    }
}

} // namespace
} // namespace krv
