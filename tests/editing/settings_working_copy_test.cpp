// The working copy the 2-Tone and 5-Tone editors edit: nothing live changes until it is stored,
// and storing it moves channels off codes that are no longer in use.

#include "editing/settings_working_copy.h"

#include "editing_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace krv {
namespace {

// A 2-Tone channel on code 5 and a 5-Tone channel on code 40, both codes in use, with 2-Tone
// codes 2 and 7 and 5-Tone code 10 in use besides.
std::unique_ptr<Codeplug> CodeplugWithReferences() {
    auto codeplug = std::make_unique<Codeplug>();
    TwoToneSettings& twoTone = codeplug->settings.twoTone;
    for (TwoToneCode& code : twoTone.Codes)
        code.EmptyFlag = 1;
    for (int n : {2, 5, 7})
        twoTone.Codes[static_cast<std::size_t>(n)].EmptyFlag = 0;
    for (int n : {10, 40})
        codeplug->settings.fiveTone.Codes[static_cast<std::size_t>(n)].EmptyFlag = 0;

    ChannelTable& table = codeplug->channels;
    ChannelRecord twoToneChannel = test::UsedChannel(1);
    twoToneChannel.SignallingType = 2;
    twoToneChannel.TwoToneIndex = 5;
    ChannelRecord fiveToneChannel = test::UsedChannel(2);
    fiveToneChannel.SignallingType = 3;
    fiveToneChannel.FiveToneIndex = 40;
    table.entries[0] = twoToneChannel;
    table.entries[1] = fiveToneChannel;
    table.ChannelCount = 2;
    return codeplug;
}

// Changes every section of the settings record.
void EditEverySection(SettingsRecord& settings) {
    settings.dtmf.SeparatorDigit = 15;
    settings.twoTone.SideTone = 1;
    settings.fiveTone.PauseTime = 55;
    settings.option.Option1705 = 7;
    settings.scan.ScanMode = 2;
    settings.alert.EmergencyIdCode = 9;
}

TEST(SettingsWorkingCopy, DroppedLeavesEverySectionAsItWas) {
    auto codeplug = CodeplugWithReferences();
    const SettingsRecord before = codeplug->settings;
    const ChannelTable channelsBefore = codeplug->channels;
    {
        SettingsWorkingCopy copy(*codeplug);
        EditEverySection(copy.Edit());
        copy.Edit().twoTone.Codes[5].EmptyFlag = 1;
        EXPECT_EQ(codeplug->settings, before);
    }
    EXPECT_EQ(codeplug->settings, before);
    EXPECT_EQ(codeplug->channels.entries[0].TwoToneIndex, channelsBefore.entries[0].TwoToneIndex);
}

TEST(SettingsWorkingCopy, StoredReplacesEverySectionAsOneUnit) {
    auto codeplug = CodeplugWithReferences();
    SettingsWorkingCopy copy(*codeplug);
    EditEverySection(copy.Edit());
    copy.Store();
    EXPECT_EQ(codeplug->settings, copy.Held());
    EXPECT_EQ(codeplug->settings.alert.EmergencyIdCode, 9);
}

TEST(SettingsWorkingCopy, StoredMovesChannelsOffCodesNoLongerInUse) {
    struct Case {
        const char* what;
        int emptiedTwoTone; // -1: none
        int emptiedFiveTone;
        int twoToneAfter;
        int fiveToneAfter;
    };
    const Case cases[] = {
        {"codes kept", -1, -1, 5, 40},
        {"2-Tone code 5 emptied", 5, -1, 2, 40},
        {"5-Tone code 40 emptied", -1, 40, 5, 10},
    };
    for (const Case& c : cases) {
        auto codeplug = CodeplugWithReferences();
        SettingsWorkingCopy copy(*codeplug);
        if (c.emptiedTwoTone >= 0)
            copy.Edit().twoTone.Codes[static_cast<std::size_t>(c.emptiedTwoTone)].EmptyFlag = 1;
        if (c.emptiedFiveTone >= 0)
            copy.Edit().fiveTone.Codes[static_cast<std::size_t>(c.emptiedFiveTone)].EmptyFlag = 1;
        copy.Store();
        EXPECT_EQ(codeplug->channels.entries[0].TwoToneIndex, c.twoToneAfter) << c.what;
        EXPECT_EQ(codeplug->channels.entries[1].FiveToneIndex, c.fiveToneAfter) << c.what;
    }
}

} // namespace
} // namespace krv
