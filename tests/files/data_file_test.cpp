/*
 * Checks how SaveDataFile and OpenDataFile turn the records into a fixed-size data file plus a
 * companion channel file of fixed-size records, and back again. Each test starts from the
 * fixture's new data of band 49, saves into its temporary folder, then reads, damages or compares
 * the bytes on disk. An open either replaces the records completely, or refuses with one "file
 * error." message and leaves the records, the document and the modified state as they were.
 * IsDataModified is checked after saves and opens, since both take the copy it compares against.
 */
#include "data_fixture.h"

#include "app/atomic_file.h"
#include "app/ordinary_user.h"
#include "files/band_profiles.h"
#include "files/companion_paths.h"
#include "files/data_file.h"
#include "files/record_bytes.h"
#include "files/saved_copy.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace krv::test {
namespace {

namespace fs = std::filesystem;

// "file error." and, on its own line, the file and the reason in the shipped English words.
std::vector<std::string> FileError(const std::string& reason) {
    // A vector of exactly one element, so a second message shown by the same call makes the
    // comparison fail.
    return {"file error.\n" + reason};
}

class DataFileTest : public DataFixture, public ::testing::Test {
protected:
    DataFileTest() {
        // The expected reasons are the English texts, so they are loaded from the source tree
        // before each test body runs.
        app.texts.Load(fs::path(KRV_SOURCE_DIR) / "resources" / "language" / "english.ini");
    }

    // A saved file with three named channels, the data in memory then changed to something else.
    fs::path SaveThreeChannelsThenChange() {
        // Entries 0 to 2 get numbers 1 to 3, so this save's channel file holds 3 × 116 = 348
        // bytes, the size the damage cases cut from.
        for (int k = 0; k < 3; ++k) {
            codeplug.channels.entries[k] = NewChannelRecord(k + 1);
            codeplug.channels.entries[k].Name.Assign("CH" + std::to_string(k + 1));
        }
        codeplug.channels.ChannelCount = 3;
        const fs::path file = folder.Path() / "three.dat";
        EXPECT_TRUE(SaveDataFile(Context(), file));
        // These changes after saving make memory differ from the file, so a refused open can be
        // told apart from one that reloaded it.
        codeplug.channels.entries[0].Name.Assign("OTHER");
        codeplug.settings.option.PowerOnMessage.Assign("CHANGED");
        return file;
    }

    // What a refused open must leave behind: the count of three, the changed name and message, and
    // the modified state.
    void ExpectChangedDataKept() {
        EXPECT_EQ(codeplug.channels.ChannelCount, 3);
        EXPECT_EQ(codeplug.channels.entries[0].Name.Stripped(), "OTHER");
        EXPECT_EQ(codeplug.settings.option.PowerOnMessage.Stripped(), "CHANGED");
        EXPECT_TRUE(IsDataModified(Context()));
    }
};

TEST_F(DataFileTest, FreshDataSavesTheFixedLayout) {
    const fs::path file = folder.Path() / "fresh.dat";
    ASSERT_TRUE(SaveDataFile(Context(), file));

    const std::string data = folder.Read("fresh.dat");
    // 8,619 bytes whatever the data holds; the two bytes after the model text hold the band code
    // low byte first, 0x31 being band 49.
    ASSERT_EQ(data.size(), 8619u);
    EXPECT_EQ(data.substr(0, 9), std::string("KRV660 \x31\x00", 9));
    const std::string channels = folder.Read("fresh.fre");
    // Fresh data has one channel, the VFO, so the channel file is one 116-byte record; band 49's
    // default receive frequency 044500000 starts at its byte 6.
    ASSERT_EQ(channels.size(), 116u);
    EXPECT_EQ(channels.substr(0, 6), std::string("\xCB\x00\x01\x00\x01\x00", 6));
    EXPECT_EQ(channels.substr(6, 9), "044500000");

    // A save makes its path the document's path, titled and unmodified, with no message.
    EXPECT_EQ(document.filePath, file);
    EXPECT_FALSE(document.untitled);
    EXPECT_FALSE(IsDataModified(Context()));
    EXPECT_TRUE(messages.shown.empty());
}

// Each section starts where the production tools expect it in the file.
TEST_F(DataFileTest, SectionsSitAtTheirFileOffsets) {
    // Each field gets a value that differs from new data, so a section written at the wrong offset
    // shows as a mismatch.
    SettingsRecord& settings = codeplug.settings;
    settings.dtmf.MemoryCodes[0].Digits.Assign("7");
    settings.twoTone.DecodeFirstTone.bytes = {0xA1, 0xA2};
    settings.fiveTone.HeaderByte0 = 0xA3;
    settings.option.Option1702 = 0x1234;
    settings.scan.ScanMode = 0xA4;
    settings.alert.EmergencyMode = 0xA5;
    // Index 0x0102 is written low byte first, so it shows as 02 01 at 6822; the 01 00 at 6820 is
    // the channel count of fresh data, one.
    codeplug.contactBook[0].Index = 0x0102;
    codeplug.FiveToneExtra = 0xA6;
    codeplug.Option1734 = 0xA7;
    codeplug.Option1735 = 0xA8;
    codeplug.reserved = {0xA9, 0xAA};
    ASSERT_TRUE(SaveDataFile(Context(), folder.Path() / "offsets.dat"));
    const std::string data = folder.Read("offsets.dat");

    const struct {
        std::size_t offset;
        std::string bytes;
    } cases[] = {
        {9, "7"},
        {536, "\xA1\xA2"},
        {1104, "\xA3"},
        {6711, "\x34\x12"},
        {6794, "\xA4"},
        {6808, "\xA5"},
        {6820, std::string("\x01\x00", 2)},
        {6822, std::string("\x02\x01", 2)},
        {8614, "\xA6"},
        {8615, "\xA7"},
        {8616, "\xA8"},
        {8617, "\xA9\xAA"},
    };
    // The offset goes into the failure text so a mismatch names the section that moved.
    for (const auto& c : cases)
        EXPECT_EQ(data.substr(c.offset, c.bytes.size()), c.bytes) << "offset " << c.offset;
}

TEST_F(DataFileTest, RandomRecordsRoundTripByteForByte) {
    // A fixed seed, so a failure repeats with the same values.
    std::mt19937 random(660);
    DataRecord settings;
    Randomise(settings, random);
    ApplyDataRecord(settings, codeplug);
    // The random Number values are replaced by 1 to 37 so each of the 37 channels has its own
    // number.
    codeplug.channels.ChannelCount = 37;
    for (int k = 0; k < 37; ++k) {
        Randomise(codeplug.channels.entries[k], random);
        codeplug.channels.entries[k].Number = static_cast<std::int16_t>(k + 1);
    }
    // Band 2 instead of the fixture's 49, so the test shows the band travels through the file.
    SetBand(app, 2);
    const fs::path file = folder.Path() / "random.dat";
    ASSERT_TRUE(SaveDataFile(Context(), file));

    // A second fixture opens the file, so nothing compared comes from the first fixture's memory.
    DataFixture other;
    ASSERT_TRUE(OpenDataFile(other.Context(), file));
    EXPECT_EQ(other.app.BandCode, 2);
    EXPECT_EQ(other.app.bandText, app.bandText);
    EXPECT_EQ(other.codeplug.channels, codeplug.channels);
    // The settings are compared as the DataRecord built from each codeplug for band 2.
    EXPECT_EQ(MakeDataRecord(other.codeplug, 2), MakeDataRecord(codeplug, 2));
    EXPECT_FALSE(IsDataModified(other.Context()));

    const fs::path again = folder.Path() / "again.dat";
    ASSERT_TRUE(SaveDataFile(other.Context(), again));
    // Saving what was opened must give both files back byte for byte, so an open loses nothing a
    // save wrote.
    EXPECT_EQ(folder.Read("again.dat"), folder.Read("random.dat"));
    EXPECT_EQ(folder.Read("again.fre"), folder.Read("random.fre"));
}

// The bytes of a data file full of random values, fixed when its sections were checked against
// the production tools: no change to how the records are held may move a byte.
TEST_F(DataFileTest, RandomDataKeepsItsFileBytes) {
    std::mt19937 random(8619);
    SettingsRecord& settings = codeplug.settings;
    Randomise(settings.dtmf, random);
    Randomise(settings.twoTone, random);
    Randomise(settings.fiveTone, random);
    Randomise(settings.option, random);
    Randomise(settings.scan, random);
    Randomise(settings.alert, random);
    Randomise(codeplug.contactBook, random);
    codeplug.FiveToneExtra = 0xA6;
    codeplug.Option1734 = 0xA7;
    codeplug.Option1735 = 0xA8;
    codeplug.reserved = {0xA9, 0xAA};
    codeplug.channels.ChannelCount = 2;
    Randomise(codeplug.channels.entries[0], random);
    Randomise(codeplug.channels.entries[1], random);
    SetBand(app, 2);
    ASSERT_TRUE(SaveDataFile(Context(), folder.Path() / "random.dat"));

    // FNV-1a, 64 bits.
    const auto fingerprint = [](const std::string& bytes) {
        // The FNV-1a 64-bit offset basis; each byte is XORed in and then multiplied by the FNV
        // prime, wrapping modulo 2^64 as unsigned arithmetic does.
        std::uint64_t hash = 14695981039346656037u;
        for (const char c : bytes)
            hash = (hash ^ static_cast<std::uint8_t>(c)) * 1099511628211u;
        return hash;
    };
    const std::string data = folder.Read("random.dat");
    ASSERT_EQ(data.size(), 8619u);
    // Band 2 shows as 02 00 after the model text.
    EXPECT_EQ(data.substr(0, 9), std::string("KRV660 \x02\x00", 9));
    // Any moved or changed byte in either file changes its fingerprint.
    EXPECT_EQ(fingerprint(data), 0x6a11aa3c1eb8b1b8u);
    EXPECT_EQ(fingerprint(folder.Read("random.fre")), 0xf2d791e62e72a1d6u);
}

TEST_F(DataFileTest, OpeningGivesUnmodifiedDataThatTracksEdits) {
    const fs::path file = SaveThreeChannelsThenChange();
    // Set beforehand so the test shows the open clears it.
    document.untitled = true;
    // The open brings back the saved name CH1 over the change made after saving.
    ASSERT_TRUE(OpenDataFile(Context(), file));
    EXPECT_FALSE(document.untitled);
    EXPECT_EQ(codeplug.channels.entries[0].Name.Stripped(), "CH1");
    EXPECT_FALSE(IsDataModified(Context()));

    ChannelRecord& first = codeplug.channels.entries[0];
    // IsDataModified compares contents rather than keeping a flag: setting the name back to CH1
    // makes the data unmodified again.
    first.Name.Assign("NEW");
    EXPECT_TRUE(IsDataModified(Context()));
    first.Name.Assign("CH1");
    EXPECT_FALSE(IsDataModified(Context()));
}

TEST_F(DataFileTest, AnotherModelIsRefusedAndNothingChanges) {
    const fs::path file = SaveThreeChannelsThenChange();
    std::string data = folder.Read("three.dat");
    // Changing only the model text in the first seven bytes is enough for the open to refuse with
    // kNotDataFile.
    data.replace(0, 7, "KRV460 ");
    folder.Write("three.dat", data);

    EXPECT_EQ(OpenDataFile(Context(), file).problem, DataFileProblem::kNotDataFile);
    EXPECT_EQ(messages.shown, FileError("three.dat: not a KRV660 data file."));
    ExpectChangedDataKept();

    messages.shown.clear();
    // A missing file is refused with its own reason, and again nothing changes.
    EXPECT_FALSE(OpenDataFile(Context(), folder.Path() / "gone.dat"));
    EXPECT_EQ(messages.shown, FileError("gone.dat: the file does not exist."));
    ExpectChangedDataKept();
}

// A file that passed the model check but cannot be read completely leaves the data alone.
TEST_F(DataFileTest, DamagedFilesAreRefusedAndNothingChanges) {
    const struct {
        const char* what;
        std::size_t dataSize;     // bytes of the data file kept
        int count;                // ChannelCount written into it
        std::size_t channelBytes; // bytes of the channel file kept
        const char* reason;
    } cases[] = {
        {"truncated data file", 8618, 3, 348, "three.dat: 8,618 bytes, expected 8,619."},
        {"only the model text", 7, 3, 348, "three.dat: 7 bytes, expected 8,619."},
        {"count above the table", 8619, 204, 348,
         "three.dat: the channel count 204 is outside 0 to 203."},
        {"negative count", 8619, -1, 348, "three.dat: the channel count -1 is outside 0 to 203."},
        {"short channel file", 8619, 3, 347,
         "three.dat: the channel file three.fre has 347 bytes, expected 348."},
        {"missing channel file", 8619, 3, 0, "three.dat: the channel file three.fre is missing."},
    };
    const fs::path file = SaveThreeChannelsThenChange();
    const std::string data = folder.Read("three.dat");
    const std::string channels = folder.Read("three.fre");
    // Each case starts from the intact bytes of the same save, and the channel file is removed
    // first, so no case sees what an earlier one left.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string damaged = data.substr(0, c.dataSize);
        // The channel count is the 16-bit value at 6820, low byte first; it is written only when
        // the cut file still reaches byte 6821, so the 7-byte case keeps just the model text. For
        // example, -1 becomes FF FF and 204 becomes CC 00.
        if (damaged.size() > 6821) {
            damaged[6820] = static_cast<char>(c.count & 0xFF);
            damaged[6821] = static_cast<char>((c.count >> 8) & 0xFF);
        }
        folder.Write("three.dat", damaged);
        fs::remove(folder.Path() / "three.fre");
        // A channelBytes of 0 leaves no channel file at all.
        if (c.channelBytes > 0)
            folder.Write("three.fre", channels.substr(0, c.channelBytes));
        messages.shown.clear();

        // Each reason names the data file first, even when the fault lies in the channel file.
        EXPECT_FALSE(OpenDataFile(Context(), file));
        EXPECT_EQ(messages.shown, FileError(c.reason));
        ExpectChangedDataKept();
    }
}

// Nothing needs reading from the channel file of data without channels.
TEST_F(DataFileTest, DataWithoutChannelsOpensWithoutAChannelFile) {
    const fs::path file = SaveThreeChannelsThenChange();
    std::string data = folder.Read("three.dat");
    // Zeroing both count bytes at 6820 and 6821 gives a count of zero.
    data[6820] = data[6821] = 0;
    folder.Write("three.dat", data);
    fs::remove(folder.Path() / "three.fre");

    ASSERT_TRUE(OpenDataFile(Context(), file));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(codeplug.channels.ChannelCount, 0);
    // The message is no longer CHANGED, so the open did replace the records although no channel
    // file exists.
    EXPECT_NE(codeplug.settings.option.PowerOnMessage.Stripped(), "CHANGED");
    EXPECT_FALSE(IsDataModified(Context()));
}

TEST_F(DataFileTest, ChannelFileHoldsExactlyTheChannelsAfterAShorterSave) {
    const fs::path file = SaveThreeChannelsThenChange();
    // Saving two channels over a three-channel save must shrink the channel file, not leave the
    // third record in it.
    codeplug.channels.ChannelCount = 2;
    ASSERT_TRUE(SaveDataFile(Context(), file));
    // Two records of 116 bytes each.
    EXPECT_EQ(folder.Read("three.fre").size(), 2 * 116u);
    ASSERT_TRUE(OpenDataFile(Context(), file));
    EXPECT_EQ(codeplug.channels.ChannelCount, 2);
}

TEST_F(DataFileTest, FailedSaveKeepsOldFilesAndTheDataModified) {
    const fs::path file = SaveThreeChannelsThenChange();
    const std::string oldData = folder.Read("three.dat");
    const std::string oldChannels = folder.Read("three.fre");
    // After a failed save, exactly the given reason was shown, the document keeps its path and the
    // data stays modified; messages are cleared for the next step.
    const auto expectNothingChanged = [&](const std::string& reason) {
        EXPECT_EQ(messages.shown, FileError(reason));
        EXPECT_EQ(document.filePath, file);
        EXPECT_TRUE(IsDataModified(Context()));
        messages.shown.clear();
    };
    const auto expectOldFiles = [&] {
        EXPECT_EQ(folder.Read("three.dat"), oldData);
        EXPECT_EQ(folder.Read("three.fre"), oldChannels);
        // Exactly two entries: no temporary file from a failed save is left in the folder.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()),
                  2);
    };

    // The target's folder does not exist, so the save fails with its own reason.
    EXPECT_FALSE(SaveDataFile(Context(), folder.Path() / "missing" / "x.dat"));
    expectNothingChanged("x.dat: the folder does not exist.");

    // The disk fills up while the data file or the channel file is written.
    for (const int failing : {1, 2}) {
        SCOPED_TRACE(failing);
        // The hook returns no_space_on_device at the failing-th WriteTemporary step and success at
        // every other step; seen belongs to the lambda, so each loop pass counts from zero.
        SetWriteStepHook([failing, seen = 0](WriteStep step, const fs::path&) mutable {
            return step == WriteStep::WriteTemporary && ++seen == failing
                       ? std::make_error_code(std::errc::no_space_on_device)
                       : std::error_code{};
        });
        EXPECT_FALSE(SaveDataFile(Context(), file));
        // Removed before the checks, so later saves in this test write normally.
        SetWriteStepHook(nullptr);
        expectNothingChanged("three.dat: the disk is full.");
        expectOldFiles();
    }

    // A folder the user may not write to.
    fs::permissions(folder.Path(), fs::perms::owner_write | fs::perms::group_write,
                    fs::perm_options::remove);
    AsOrdinaryUser([&] {
        EXPECT_FALSE(SaveDataFile(Context(), file));
        expectNothingChanged("three.dat: you may not write to this folder.");
    });
    // Owner permissions are restored before the old files are checked.
    fs::permissions(folder.Path(), fs::perms::owner_all, fs::perm_options::add);
    expectOldFiles();
}

// A data path's companions replace its extension only when it has three letters, in either case; a
// longer ending, or none, gets .fre or .ted appended, and a dot in a folder name such as a.b is
// not taken as an extension. For x.d the channel path is still given, but no test-data path.
TEST(CompanionPathTest, CompanionsReplaceAThreeLetterExtension) {
    const struct {
        const char* data;
        const char* channels;
        const char* testData; // "" for none
    } cases[] = {
        {"/a/radio.dat", "/a/radio.fre", "/a/radio.ted"},
        {"radio.DAT", "radio.fre", "radio.ted"},
        {"/a/radio", "/a/radio.fre", "/a/radio.ted"},
        {"/a.b/radio.data", "/a.b/radio.data.fre", "/a.b/radio.data.ted"},
        {"x.d", "x.d.fre", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChannelFilePath(c.data), c.channels) << c.data;
        const auto testData = TestDataFilePath(c.data);
        // value_or("") maps no path to the empty string the table uses for none.
        EXPECT_EQ(testData.value_or(""), c.testData) << c.data;
    }
}

} // namespace
} // namespace krv::test
