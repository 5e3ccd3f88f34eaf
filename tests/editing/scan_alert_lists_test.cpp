// The scan and emergency alarm editors' rules: the channel lists, the entries shown for stored
// values, the revert choices by priority mode, what opening stores, the identity code lists and
// which controls a mode leaves usable.

#include "editing/alert_lists.h"
#include "editing/regular_channels.h"
#include "editing/scan_lists.h"
#include "editing_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace krv {
namespace {

// Member initialisers run after the base EditingFixture is built, so app.texts already exists when
// scanLists and alertLists are made from it.
class ScanAlertListsTest : public ::testing::Test, public test::EditingFixture {
protected:
    // Appends one used channel per number in the order given, raising ChannelCount each time. The
    // numbers stay unsorted and may repeat, so the list functions' own ordering and duplicate
    // handling get exercised.
    static ChannelTable TableOf(std::initializer_list<int> numbers) {
        ChannelTable table;
        for (int number : numbers)
            table.entries[static_cast<std::size_t>(table.ChannelCount++)] =
                test::UsedChannel(number);
        return table;
    }
    // An unknown name records a failure but still returns the first list, so the calling
    // expectation has a reference to read.
    const ScanList& Scan(const std::string& name) const {
        for (const ScanList& list : scanLists)
            if (name == list.name)
                return list;
        ADD_FAILURE() << "no list " << name;
        return scanLists.front();
    }

    std::vector<ScanList> scanLists = ScanPositionLists(app.texts);
    std::vector<AlertList> alertLists = AlertPositionLists(app.texts);
};

// From the cases: channels 7, 2 and 15 list as "1", "6", "14", each number less one in rising
// order. 201 and 203 are dropped while 200 stays as "199", and the repeated 12 appears once.
// RegularChannelOf adds the one back.
TEST_F(ScanAlertListsTest, ChannelListsHoldRegularChannelsMinusOneInNumericOrder) {
    EXPECT_EQ(RegularChannelList(TableOf({7, 2, 15})), (TextList{"1", "6", "14"}));
    EXPECT_EQ(RegularChannelList(TableOf({200, 201, 203, 12, 12})), (TextList{"11", "199"}));
    EXPECT_TRUE(RegularChannelList(TableOf({201, 202})).empty());

    EXPECT_EQ(RegularChannelOf("6"), 7);
    EXPECT_EQ(RegularChannelOf(""), 0); // an empty list stores none
    EXPECT_EQ(RegularChannelText(1), "0");
}

// Each case sets one field through a member pointer, then reads the position shown and the value
// that position stores back. A stored value with no entry, such as wait time 0 or look-back B 46,
// shows a fallback entry, and storing it gives 2 or 0 instead.
TEST_F(ScanAlertListsTest, ScanListsShowAndStoreTheirPositions) {
    const struct {
        const char* list;
        std::uint8_t ScanSettings::*field;
        int stored;
        const char* shown;
        int storedBack;
    } cases[] = {
        {"cmbWaitTime", &ScanSettings::WaitTime, 0, "50", 2}, // the new-data default
        {"cmbWaitTime", &ScanSettings::WaitTime, 40, "1000", 40},
        {"cmbWaitTime", &ScanSettings::WaitTime, 255, "6375", 255},
        {"cmbLookBackTimeA", &ScanSettings::LookBackTimeA, 5, "1.0", 5},
        {"cmbLookBackTimeB", &ScanSettings::LookBackTimeB, 45, "5.0", 45},
        {"cmbLookBackTimeB", &ScanSettings::LookBackTimeB, 46, "0.5", 0},
        {"cmbRxResumeDelay", &ScanSettings::RxResumeDelay, 0, "0.1", 0},
        {"cmbTxResumeDelay", &ScanSettings::TxResumeDelay, 49, "5.0", 49},
    };
    // Wait times show 25 per stored step, so 40 shows 1000 and 255 shows 6375. Look-back and
    // resume delays show 0.1 s per step from their first entry, so 45 shows 5.0 and 49 shows 5.0.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " " + std::to_string(c.stored));
        const ScanList& list = Scan(c.list);
        ScanSettings settings;
        settings.*c.field = static_cast<std::uint8_t>(c.stored);
        const int position = list.ShownPosition(settings);
        EXPECT_EQ(list.items.at(static_cast<std::size_t>(position)), c.shown);
        EXPECT_EQ(list.StoredValue(position), c.storedBack);
    }
    EXPECT_EQ(Scan("cmbPriorityMode").items.back(), Text(2403) + "1 + " + Text(2403) + "2");
    EXPECT_FALSE(Scan("cmbScanType").shown);
    EXPECT_FALSE(Scan("cmbWaitTime").shown);
}

TEST_F(ScanAlertListsTest, RevertChoicesFollowThePriorityMode) {
    EXPECT_EQ(RevertChoices(0), (std::vector<int>{0, 1, 4, 5}));
    EXPECT_EQ(RevertChoices(1), (std::vector<int>{0, 1, 2, 4, 5, 6}));
    EXPECT_EQ(RevertChoices(2), (std::vector<int>{0, 1, 3, 4, 5, 7}));
    EXPECT_EQ(RevertChoices(3).size(), 8u);
    // The full list is indexed by the stored revert value, so entry 7 is the last of the two that
    // mode 2 adds.
    const TextList full = FullRevertList(app.texts);
    EXPECT_EQ(full.at(7), Text(2403) + "2 + " + Text(2433));

    // A stored revert choice survives a mode change only when the new mode offers it, else it
    // becomes 0. So 2 survives mode 1 but not modes 0 or 2, and 9, beyond the eight entries,
    // becomes 0.
    const struct {
        int mode, stored, kept;
    } cases[] = {{0, 2, 0}, {1, 2, 2}, {2, 2, 0}, {2, 7, 7}, {3, 6, 6}, {0, 9, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(RevertAfterModeChange(c.mode, c.stored), c.kept) << c.mode << " " << c.stored;
}

// Loading applies the mode-change rule to the revert choice: mode 0 does not offer 2, so it
// becomes 0. The entry tone 3 is also reset to 0.
TEST_F(ScanAlertListsTest, OpeningTheScanEditorStoresTheNormalisedRevertAndEntryTone) {
    ScanSettings settings;
    settings.PriorityMode = 0;
    settings.RevertChannel = 2;
    settings.ScanEntryTone = 3;
    const ScanSettings loaded = ScanAfterLoading(settings, Scan("cmbPriorityMode"));
    EXPECT_EQ(loaded.RevertChannel, 0);
    EXPECT_EQ(loaded.ScanEntryTone, 0);

    settings.PriorityMode = 9; // shown as the first mode, off
    // Revert 3 is not among mode 0's choices, so it drops to 0.
    settings.RevertChannel = 3;
    EXPECT_EQ(ScanAfterLoading(settings, Scan("cmbPriorityMode")).RevertChannel, 0);
}

// Scan mode 0 disables everything whatever the priority mode. With scanning on, priority channel 1
// is usable in modes 1 and 3 and channel 2 in modes 2 and 3.
TEST_F(ScanAlertListsTest, ScanModeOffLeavesOnlyTheScanModeUsable) {
    const struct {
        int scanMode, priorityMode;
        ScanEnabling expected;
    } cases[] = {
        {0, 3, {false, false, false}}, {1, 0, {true, false, false}}, {1, 1, {true, true, false}},
        {1, 2, {true, false, true}},   {1, 3, {true, true, true}},
    };
    for (const auto& c : cases) {
        const ScanEnabling got = ScanEnablingOf(c.scanMode, c.priorityMode);
        EXPECT_EQ(got.others, c.expected.others) << c.scanMode << c.priorityMode;
        EXPECT_EQ(got.priorityChannel1, c.expected.priorityChannel1) << c.priorityMode;
        EXPECT_EQ(got.priorityChannel2, c.expected.priorityChannel2) << c.priorityMode;
    }
}

// Default settings show "1" in every time list except lone worker, which shows "5". The stored
// value equals the number shown.
TEST_F(ScanAlertListsTest, AlertListsShowNewDataDefaultsAndStoreTheNumbersShown) {
    AlertSettings settings; // the new-data defaults
    const struct {
        AlertListIndex list;
        const char* shown;
        int stored;
    } cases[] = {
        {kAlarmTimeList, "1", 1},    {kTxTimeList, "1", 1},         {kRxTimeList, "1", 1},
        {kPreAlertTimeList, "1", 1}, {kLoneWorkerTimeList, "5", 5},
    };
    for (const auto& c : cases) {
        const AlertList& list = alertLists.at(c.list);
        const int position = list.ShownPosition(settings);
        EXPECT_EQ(list.items.at(static_cast<std::size_t>(position)), c.shown) << list.name;
        EXPECT_EQ(list.StoredValue(position), c.stored) << list.name;
    }
    EXPECT_EQ(alertLists.at(kCyclesList).items.front(), Text(2636));
    EXPECT_EQ(alertLists.at(kCyclesList).items.size(), 256u);
    EXPECT_EQ(alertLists.at(kIdTypeList).items, (TextList{Text(2436), "DTMF", "5Tone"}));

    // The lone worker list starts at 5, so stored 200 sits at position 195.
    settings.LoneWorkerTime = 200;
    EXPECT_EQ(alertLists.at(kLoneWorkerTimeList).ShownPosition(settings), 195);
}

// DTMF entries come from memory codes with a non-zero Length, named M plus index plus one, so
// index 1 is "M2". Five-tone entries are the indices of codes whose EmptyFlag is 0.
// StoredAlertIdCode reverses this and gives 0 for empty text or id type 0.
TEST_F(ScanAlertListsTest, IdentityCodesComeFromFilledDtmfCodesAndFiveToneCodesInUse) {
    DtmfSettings dtmf;
    FiveToneSettings fiveTone;
    EXPECT_TRUE(AlertIdCodeList(0, dtmf, fiveTone).empty());
    EXPECT_TRUE(AlertIdCodeList(kIdTypeDtmf, dtmf, fiveTone).empty());
    EXPECT_EQ(AlertIdCodeList(kIdTypeFiveTone, dtmf, fiveTone), (TextList{"0"}));

    dtmf.MemoryCodes[1].Length = 3;
    dtmf.MemoryCodes[4].Length = 1;
    fiveTone.Codes[7].EmptyFlag = 0;
    fiveTone.Codes[42].EmptyFlag = 0;
    EXPECT_EQ(AlertIdCodeList(kIdTypeDtmf, dtmf, fiveTone), (TextList{"M2", "M5"}));
    EXPECT_EQ(AlertIdCodeList(kIdTypeFiveTone, dtmf, fiveTone), (TextList{"7", "42"}));

    EXPECT_EQ(AlertIdCodeText(kIdTypeDtmf, 4), "M5");
    EXPECT_EQ(AlertIdCodeText(kIdTypeFiveTone, 42), "42");
    EXPECT_EQ(StoredAlertIdCode(kIdTypeDtmf, "M2"), 1);
    EXPECT_EQ(StoredAlertIdCode(kIdTypeFiveTone, "42"), 42);
    EXPECT_EQ(StoredAlertIdCode(kIdTypeDtmf, ""), 0);
    EXPECT_EQ(StoredAlertIdCode(0, "M2"), 0);
}

// Mode 0 enables only the alarm time. Every other value tried, including -1, disables the alarm
// time and enables the identity and time controls.
TEST_F(ScanAlertListsTest, EmergencyModeAlarmOnlyLeavesTheAlarmTime) {
    EXPECT_TRUE(AlertEnablingOf(0).alarmTime);
    EXPECT_FALSE(AlertEnablingOf(0).idAndTimes);
    for (int mode : {1, 2, 3, -1}) {
        EXPECT_FALSE(AlertEnablingOf(mode).alarmTime) << mode;
        EXPECT_TRUE(AlertEnablingOf(mode).idAndTimes) << mode;
    }
}

} // namespace
} // namespace krv
