/*
 * Tests choosing a valid 2-Tone or 5-Tone code number and repairing channels that refer to unused
 * codes. ValidTwoToneCode and ValidFiveToneCode keep a number whose code is in use, otherwise
 * return the lowest code in use, or return 0 if none is in use. RepairSignallingReferences applies
 * this to each counted channel, but only for the signalling type that channel uses.
 */
#include "codeplug/signalling_references.h"
#include "codeplug/tone_settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace krv {
namespace {

// Lists with the given codes in use.
template <class Settings> Settings WithCodesInUse(const std::vector<int>& used) {
    // Every code is marked empty first, so only the listed numbers are in use, whatever the
    // defaults are.
    Settings settings;
    for (auto& code : settings.Codes)
        code.EmptyFlag = 1;
    for (int n : used)
        settings.Codes[n].EmptyFlag = 0;
    return settings;
}

TEST(ValidToneCode, KeepsUsedCodesAndOtherwiseTakesTheLowestInUse) {
    struct Case {
        std::vector<int> used;
        int n;
        int valid;
    };
    // Numbers outside the list, such as -1 and 32, are treated like unused codes, and with no code
    // in use the result is 0.
    const Case cases[] = {
        {{2, 5, 7}, 5, 5}, {{2, 7}, 5, 2}, {{7}, 0, 7},  {{}, 5, 0},
        {{0, 31}, 31, 31}, {{4}, -1, 4},   {{4}, 32, 4}, // numbers outside the list
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ValidTwoToneCode(WithCodesInUse<TwoToneSettings>(c.used), c.n), c.valid) << c.n;
        EXPECT_EQ(ValidFiveToneCode(WithCodesInUse<FiveToneSettings>(c.used), c.n), c.valid) << c.n;
    }
    // The 5-Tone list reaches code 99, so unused 50 gives 99 and 100 is out of range.
    EXPECT_EQ(ValidFiveToneCode(WithCodesInUse<FiveToneSettings>({99}), 50), 99);
    EXPECT_EQ(ValidFiveToneCode(WithCodesInUse<FiveToneSettings>({3}), 100), 3);
}

TEST(RepairSignallingReferences, MovesOnlyChannelsOfTheirOwnSignalling) {
    auto codeplug = std::make_unique<Codeplug>();
    codeplug->settings.twoTone = WithCodesInUse<TwoToneSettings>({2, 7});
    codeplug->settings.fiveTone = WithCodesInUse<FiveToneSettings>({40});

    struct Channel {
        int signalling;
        int twoTone;
        int fiveTone;
        int twoToneAfter;
        int fiveToneAfter;
    };
    const Channel channels[] = {
        {2, 5, 9, 2, 9},  // 2-Tone code 5 was deleted: the lowest in use
        {2, 7, 9, 7, 9},  // still in use
        {3, 5, 9, 5, 40}, // 5-Tone reference repaired, 2-Tone one left alone
        {0, 5, 9, 5, 9},  // no signalling: nothing changes
        {1, 5, 9, 5, 9},  // DTMF
    };
    ChannelTable& table = codeplug->channels;
    // Only the first ChannelCount entries count as channels.
    table.ChannelCount = std::size(channels);
    for (std::size_t i = 0; i < std::size(channels); ++i) {
        table.entries[i].SignallingType = static_cast<std::int16_t>(channels[i].signalling);
        table.entries[i].TwoToneIndex = static_cast<std::int16_t>(channels[i].twoTone);
        table.entries[i].FiveToneIndex = static_cast<std::int16_t>(channels[i].fiveTone);
    }
    // An entry past the count is no channel.
    table.entries[std::size(channels)].SignallingType = 2;
    table.entries[std::size(channels)].TwoToneIndex = 5;

    // Type 2 repairs the 2-Tone index and type 3 the 5-Tone index, while types 0 and 1 leave both
    // indices alone.
    RepairSignallingReferences(*codeplug);
    for (std::size_t i = 0; i < std::size(channels); ++i) {
        EXPECT_EQ(table.entries[i].TwoToneIndex, channels[i].twoToneAfter) << i;
        EXPECT_EQ(table.entries[i].FiveToneIndex, channels[i].fiveToneAfter) << i;
    }
    EXPECT_EQ(table.entries[std::size(channels)].TwoToneIndex, 5);
}

} // namespace
} // namespace krv
