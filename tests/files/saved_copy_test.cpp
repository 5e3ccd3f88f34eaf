/*
 * Checks how IsDataModified compares the records, the band and, in factory mode, the tuning bytes
 * with the copy TakeSavedCopy records, and how ApplySavedCopy puts them back. Each case builds a
 * fresh TwoChannelData, applies one edit, and asks whether it counts as a change. Padding, digits
 * past a stated length and channel order are ignored; each listed field edit counts.
 */
#include "data_fixture.h"

#include "files/band_profiles.h"
#include "files/saved_copy.h"

#include <gtest/gtest.h>

#include <functional>

namespace krv::test {
namespace {

// New data with a second channel, number 5, named "AB"; the saved copy taken.
struct TwoChannelData : DataFixture {
    TwoChannelData() {
        codeplug.channels.entries[1] = NewChannelRecord(5);
        codeplug.channels.entries[1].Name.Assign("AB");
        codeplug.channels.ChannelCount = 2;
        // The copy is taken after the second channel is added, so this two-channel state is the
        // unmodified one.
        TakeSavedCopy(Context());
    }
};

class SavedCopyTest : public TwoChannelData, public ::testing::Test {};

using Edit = std::function<void(DataFixture&)>;

// Changes the comparison ignores: padding, digits past their stated length, channel order.
TEST_F(SavedCopyTest, ChangesThatDoNotCount) {
    const struct {
        const char* what;
        Edit edit;
    } cases[] = {
        {"name with trailing blanks",
         [](DataFixture& f) { f.codeplug.channels.entries[1].Name.Assign("AB     "); }},
        {"name ending in a NUL",
         [](DataFixture& f) {
             // A NUL ends the name, so the bytes after it do not count.
             f.codeplug.channels.entries[1].Name.Assign(std::string("AB\0xyz", 6));
         }},
        {"channels in another order",
         [](DataFixture& f) {
             // Channels are matched regardless of their slot, so swapping the VFO and channel 5 is
             // no change.
             std::swap(f.codeplug.channels.entries[0], f.codeplug.channels.entries[1]);
         }},
        {"DTMF digits past the length",
         [](DataFixture& f) {
             auto& code = f.codeplug.settings.dtmf.MemoryCodes[3];
             // Length 0 makes all the digits after it irrelevant.
             code.Length = 0;
             code.Digits.Assign("123");
         }},
        {"DTMF length beyond the field",
         [](DataFixture& f) {
             // The saved copy and the current data both get a length of 99; with that length their
             // differing digits, 1 and 2, still do not count.
             auto& saved = f.document.saved.data.settings.dtmf.KillCode;
             saved.Length = 99;
             saved.Digits.Assign("1");
             f.codeplug.settings.dtmf.KillCode.Length = 99;
             f.codeplug.settings.dtmf.KillCode.Digits.Assign("2");
         }},
        {"5-Tone digits past the digit count",
         [](DataFixture& f) {
             auto& code = f.codeplug.settings.fiveTone.Codes[7];
             // DigitCount 0 hides the digits, as Length does for DTMF codes.
             code.DigitCount = 0;
             code.Digits.Assign("99");
         }},
        {"5-Tone own ID past its length",
         [](DataFixture& f) { f.codeplug.settings.fiveTone.OwnId.Assign("12345"); }},
    };
    for (const auto& c : cases) {
        // A fresh fixture for each case, so the edits do not add up.
        TwoChannelData fresh;
        c.edit(fresh);
        EXPECT_FALSE(IsDataModified(fresh.Context())) << c.what;
    }
}

TEST_F(SavedCopyTest, ChangesThatCount) {
    const struct {
        const char* what;
        Edit edit;
    } cases[] = {
        {"band", [](DataFixture& f) { SetBand(f.app, 2); }},
        {"channel count", [](DataFixture& f) { f.codeplug.channels.ChannelCount = 1; }},
        {"channel number", [](DataFixture& f) { f.codeplug.channels.entries[1].Number = 6; }},
        {"channel integer", [](DataFixture& f) { f.codeplug.channels.entries[0].Power = 1; }},
        {"channel name", [](DataFixture& f) { f.codeplug.channels.entries[1].Name.Assign("AC"); }},
        {"DTMF digit within the length",
         [](DataFixture& f) {
             // Length 1 brings the first digit, 5, into the comparison.
             auto& code = f.codeplug.settings.dtmf.BotCode;
             code.Length = 1;
             code.Digits.Assign("5");
         }},
        {"DTMF word", [](DataFixture& f) { f.codeplug.settings.dtmf.PauseTime = 11; }},
        {"2-Tone code name",
         [](DataFixture& f) { f.codeplug.settings.twoTone.Codes[31].Name.Assign("X"); }},
        {"5-Tone digit within the count",
         [](DataFixture& f) {
             // Both digits lie within a DigitCount of 2, so they count.
             auto& code = f.codeplug.settings.fiveTone.PttIdEndCode;
             code.DigitCount = 2;
             code.Digits.Assign("12");
         }},
        {"5-Tone info code",
         [](DataFixture& f) { f.codeplug.settings.fiveTone.InfoCodes[2].DecodeFunction = 1; }},
        {"option", [](DataFixture& f) { f.codeplug.settings.option.Option1819 = 1; }},
        {"scan", [](DataFixture& f) { f.codeplug.settings.scan.WaitTime = 3; }},
        {"alert", [](DataFixture& f) { f.codeplug.settings.alert.LoneWorkerTime = 9; }},
        {"contact book", [](DataFixture& f) { f.codeplug.contactBook[127].Code.Assign("1"); }},
        {"FiveToneExtra", [](DataFixture& f) { ++f.codeplug.FiveToneExtra; }},
        {"Option1734", [](DataFixture& f) { f.codeplug.Option1734 = 1; }},
        {"Option1735", [](DataFixture& f) { f.codeplug.Option1735 = 1; }},
    };
    for (const auto& c : cases) {
        TwoChannelData fresh;
        c.edit(fresh);
        // Each single edit must count, from the band and channel number down to the three bytes
        // held outside the settings.
        EXPECT_TRUE(IsDataModified(fresh.Context())) << c.what;
    }
}

TEST_F(SavedCopyTest, TuningBytesCountOnlyInFactoryMode) {
    // A tuning byte changes, but outside factory mode the tuning bytes are not compared.
    document.FactoryTestData[5] = 0x42;
    EXPECT_FALSE(IsDataModified(Context()));
    app.FactoryMode = true;
    EXPECT_TRUE(IsDataModified(Context()));
    // Taking the copy in factory mode records the tuning bytes as well.
    TakeSavedCopy(Context());
    EXPECT_FALSE(IsDataModified(Context()));
    EXPECT_EQ(document.saved.testData[5], 0x42);
}

TEST_F(SavedCopyTest, ApplyingTheCopyRestoresRecordsAndBand) {
    const ChannelTable savedChannels = codeplug.channels;
    SetBand(app, 2);
    codeplug.channels.ChannelCount = 1;
    codeplug.settings.option.PowerOnMessage.Assign("X");
    app.FactoryMode = true;
    // The saved tuning bytes differ from the current ones, to show ApplySavedCopy brings them
    // back.
    document.saved.testData[0] = 7;

    // Restores band 49 with its text and limits, the two channels, the Welcome message of new data
    // and, here in factory mode, the saved tuning bytes.
    ApplySavedCopy(Context());
    EXPECT_EQ(app.BandCode, 49);
    EXPECT_EQ(app.bandText, "Rx(400 - 489.995 MHz) Tx(400 - 489.995 MHz)");
    EXPECT_DOUBLE_EQ(app.limits.rxLow, 400.0);
    EXPECT_DOUBLE_EQ(app.limits.txHigh, 489.995);
    EXPECT_EQ(codeplug.channels, savedChannels);
    EXPECT_EQ(codeplug.settings.option.PowerOnMessage.Stripped(), "Welcome");
    EXPECT_EQ(document.FactoryTestData[0], 7);
    EXPECT_FALSE(IsDataModified(Context()));
}

} // namespace
} // namespace krv::test
