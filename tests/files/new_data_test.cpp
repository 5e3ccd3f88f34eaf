/*
 * Checks the band tables and NewData. NewData resets the records and the document to defaults for
 * the current band, then may take settings, and sometimes channels, from an initial data file in
 * the given folder. The band's own file gives its settings and channels; the shared file gives
 * only settings, leaving just the VFO. A file that cannot be read leaves the defaults and shows no
 * message. After NewData, the data is unmodified in each case.
 */
#include "data_fixture.h"

#include "codeplug/frequency.h"
#include "files/band_profiles.h"
#include "files/data_file.h"
#include "files/saved_copy.h"

#include <gtest/gtest.h>

namespace krv::test {
namespace {

namespace fs = std::filesystem;

TEST(BandDescriptionTest, CodesGiveTheirTexts) {
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {0, "Rx(26 - 45.9950 MHz) Tx(26 - 45.9950 MHz)"},
        {2, "Rx(136 - 173.99750 MHz) Tx(144 - 145.99750 MHz)"},
        {3, "Rx(136 - 173.99750 MHz) Tx(136 - 173.99750 MHz)"},
        {7, "Rx(136 - 173.99750 MHz) Tx(136 - 173.99750 MHz)"},
        {35, "Rx(300 - 399.9950 MHz) Tx(300 - 399.9950 MHz)"},
        {39, "Rx(300 - 399.9950 MHz) Tx(300 - 399.9950 MHz)"},
        {40, "Rx(400 - 469.9950 MHz) Tx(400 - 469.9950 MHz)"},
        {49, "Rx(400 - 489.995 MHz) Tx(400 - 489.995 MHz)"},
        {55, "Rx(400 - 429.9950 MHz) Tx(400 - 429.9950 MHz)"},
        {-1, "Rx(400 - 469.9950 MHz) Tx(400 - 469.9950 MHz)"},
    };
    // Code -1 gives the same text as code 40, codes 3 and 7 share one text, and so do 35 and 39;
    // the second loop requires the text of each code from 0 to 63 to parse back into limits.
    for (const auto& c : cases)
        EXPECT_EQ(BandDescription(c.code), c.text) << c.code;
    // Every band's text gives limits.
    for (int code = 0; code < 64; ++code)
        EXPECT_TRUE(BandLimitsFromText(BandDescription(code))) << code;
}

TEST(DefaultVfoRecordTest, ReceivesInTheMiddleOfTheBand) {
    const struct {
        std::int16_t band;
        const char* rx;
    } cases[] = {{49, "044500000"}, {2, "015500000"}, {0, "003600000"}, {16, "024550000"}};
    // Each case has its own AppState set to the band. Reception starts at the band's middle in
    // nine-digit form: band 49 spans 400 to 489.995 MHz, giving 445 MHz as 044500000; band 2
    // receives 136 to 173.9975, giving 155 as 015500000; band 0 gives 36 MHz.
    for (const auto& c : cases) {
        AppState app;
        SetBand(app, c.band);
        const ChannelRecord vfo = DefaultVfoRecord(app);
        EXPECT_EQ(vfo.RxFrequency.Raw(), c.rx) << c.band;
        // The other fields are the same on every band: number 203, valid, skipped in scan, no
        // offset, a name of a NUL and six blanks, CTCSS index 20 both ways, PTT ID 00000 and power
        // 0.
        EXPECT_EQ(vfo.Number, 203);
        EXPECT_EQ(vfo.Valid, 1);
        EXPECT_EQ(vfo.ScanSkip, 1);
        EXPECT_EQ(vfo.OffsetFrequency.Raw(), "000000000");
        EXPECT_EQ(vfo.Name.Raw(), std::string("\0      ", 7));
        EXPECT_EQ(vfo.TxCtcssIndex, 20);
        EXPECT_EQ(vfo.RxCtcssIndex, 20);
        EXPECT_EQ(vfo.PttIdCode.Raw(), "00000");
        EXPECT_EQ(vfo.Power, 0);
    }
}

class NewDataTest : public DataFixture, public ::testing::Test {
protected:
    fs::path InitFolder() const { return folder.Path() / "Init"; }

    // Saves data of band `band` with its power-on message and `channels` regular channels as an
    // initial data file named `name`.
    void WriteInitialFile(const std::string& name, std::int16_t band, const char* message,
                          int channels) {
        // Saved from a separate fixture, so the file's band and records do not touch the fixture
        // under test.
        DataFixture source;
        SetBand(source.app, band);
        source.codeplug.settings.option.PowerOnMessage.Assign(message);
        // Entry 0 stays the source's VFO, so the file holds channels + 1 records, the count it
        // saves.
        for (int k = 0; k < channels; ++k)
            source.codeplug.channels.entries[k + 1] = NewChannelRecord(k + 1);
        source.codeplug.channels.ChannelCount = static_cast<std::int16_t>(channels + 1);
        fs::create_directories(InitFolder());
        ASSERT_TRUE(SaveDataFile(source.Context(), InitFolder() / name));
    }

    // Sets values NewData must reset, including the document's path, untitled flag and contact
    // book path.
    void ChangeEverything() {
        codeplug.settings.option.PowerOnMessage.Assign("OLD");
        codeplug.settings.scan.WaitTime = 9;
        codeplug.contactBook[0].Code.Assign("123");
        codeplug.channels.entries[1] = NewChannelRecord(1);
        codeplug.channels.ChannelCount = 2;
        document.filePath = "/somewhere/radio.dat";
        document.untitled = false;
        document.contactBookPath = "book.cb";
    }
};

TEST_F(NewDataTest, WithoutInitialFilesOnlyTheDefaultsRemain) {
    ChangeEverything();
    NewData(Context(), InitFolder());
    // Only the VFO channel remains; the document is named new.dat, the contact book new.cb, and it
    // is untitled.
    EXPECT_EQ(codeplug.channels.ChannelCount, 1);
    EXPECT_EQ(codeplug.channels.entries[0], DefaultVfoRecord(app));
    EXPECT_EQ(codeplug.settings.option.PowerOnMessage.Stripped(), "Welcome");
    EXPECT_EQ(codeplug.settings.scan, ScanSettings{});
    EXPECT_EQ(codeplug.contactBook[0].Code.Stripped(), "");
    EXPECT_EQ(document.filePath, "new.dat");
    EXPECT_EQ(document.contactBookPath, "new.cb");
    EXPECT_TRUE(document.untitled);
    EXPECT_FALSE(IsDataModified(Context()));
}

TEST_F(NewDataTest, BandTwoStartsAt155MHzWithTheFinerStep) {
    SetBand(app, 2);
    // Band 2 receives 136 to 173.9975 MHz, which puts the VFO at 155 MHz, and its step list starts
    // at 2.5K.
    NewData(Context(), InitFolder());
    EXPECT_EQ(codeplug.channels.entries[0].RxFrequency.Raw(), "015500000");
    EXPECT_EQ(StepList(app.BandCode).front(), "2.5K");
}

TEST_F(NewDataTest, TheBandsOwnFileGivesSettingsAndChannelsButNotItsBand) {
    // The file named for band 49 is saved with band 3, two regular channels and its own message,
    // next to a shared file of band 49.
    WriteInitialFile("KRV660_49.dat", 3, "BAND49", 2);
    WriteInitialFile("KRV460_49.dat", 49, "SHARED", 4);
    ChangeEverything();
    NewData(Context(), InitFolder());
    EXPECT_EQ(codeplug.settings.option.PowerOnMessage.Stripped(), "BAND49");
    // Its two channels plus the VFO give 3; the band stays 49, not the 3 saved in the file.
    EXPECT_EQ(codeplug.channels.ChannelCount, 3);
    EXPECT_EQ(app.BandCode, 49);
    EXPECT_TRUE(document.untitled);
    EXPECT_FALSE(IsDataModified(Context()));
}

TEST_F(NewDataTest, TheSharedFileGivesSettingsWithOnlyTheVfo) {
    WriteInitialFile("KRV460_49.dat", 49, "SHARED", 4);
    fs::remove(InitFolder() / "KRV460_49.fre"); // its channels are not wanted anyway
    // No file named for band 53 is written, so only the shared file is there.
    SetBand(app, 53);
    ChangeEverything();
    NewData(Context(), InitFolder());
    EXPECT_EQ(codeplug.settings.option.PowerOnMessage.Stripped(), "SHARED");
    // Only the VFO, built for band 53, although the shared file held four channels.
    EXPECT_EQ(codeplug.channels.ChannelCount, 1);
    EXPECT_EQ(codeplug.channels.entries[0], DefaultVfoRecord(app));
    EXPECT_EQ(app.BandCode, 53);
    EXPECT_FALSE(IsDataModified(Context()));
}

TEST_F(NewDataTest, AnUnreadableInitialFileLeavesTheDefaults) {
    fs::create_directories(InitFolder());
    // The right model text, but far too short for a data file.
    folder.Write("Init/KRV660_49.dat", "KRV660 too short");
    ChangeEverything();
    NewData(Context(), InitFolder());
    EXPECT_EQ(codeplug.settings.option.PowerOnMessage.Stripped(), "Welcome");
    EXPECT_EQ(codeplug.channels.ChannelCount, 1);
    EXPECT_FALSE(IsDataModified(Context()));
    // The failed initial file is passed over without a message.
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace krv::test
