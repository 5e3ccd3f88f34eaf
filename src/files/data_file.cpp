/*
 * Opens and saves a codeplug as a data file plus companions. Each read first fills a scratch copy
 * of the saved copy; the document and the records change only once every step has succeeded. Saves
 * write the data and channel files, and in factory mode the test data file, as one set. Before
 * either reading or writing, RecoverInterruptedWrite settles any earlier save that was cut short.
 * The public Try… functions return the problem, and their plain variants also show it through
 * Shown.
 */
#include "files/data_file.h"

#include "app/atomic_file.h"
#include "codeplug/list_helpers.h"
#include "files/companion_paths.h"
#include "files/file_bytes.h"
#include "files/new_data.h"
#include "files/record_bytes.h"
#include "files/saved_copy.h"
#include "files/test_data_file.h"

#include <string>
#include <vector>

namespace krv {

namespace {

using P = DataFileProblem;

DataFileOutcome Problem(P problem, const std::filesystem::path& file) {
    DataFileOutcome outcome;
    outcome.problem = problem;
    outcome.file = file;
    return outcome;
}

// A file that could not be read: `missing` (about the data file `dataFile`), or unreadable when
// it is there.
DataFileOutcome NotRead(const std::filesystem::path& file, P missing,
                        const std::filesystem::path& dataFile) {
    // Errors from exists are ignored, so a file whose presence cannot be checked is reported as
    // missing, not as unreadable.
    std::error_code ignored;
    if (std::filesystem::exists(file, ignored))
        return Problem(P::kUnreadable, file);
    DataFileOutcome outcome = Problem(missing, dataFile);
    // The companion is only named when a companion, not the data file itself, is missing.
    if (file != dataFile)
        outcome.companion = file;
    return outcome;
}

bool HasModelText(std::string_view bytes) {
    // The first seven bytes form the fixed text field; once its padding is stripped they must
    // equal kModelText.
    return bytes.size() >= 7 && StripFixedText(bytes.substr(0, 7)) == kModelText;
}

// Reads the data record of `path` into saved.data, checking the model text when `checkModel`.
DataFileOutcome ReadDataRecord(const std::filesystem::path& path, SavedData& saved,
                               bool checkModel) {
    // Reads no more than one record, so any trailing bytes in a longer file are ignored.
    const auto bytes = ReadFileBytes(path, kDataRecordSize);
    if (!bytes)
        return NotRead(path, P::kMissing, path);
    // A file under seven bytes skips the model check and is reported as too short.
    if (checkModel && bytes->size() >= 7 && !HasModelText(*bytes))
        return Problem(P::kNotDataFile, path);
    if (!RecordFromBytes(*bytes, saved.data)) {
        DataFileOutcome outcome = Problem(P::kTooShort, path);
        outcome.size = bytes->size();
        outcome.expected = kDataRecordSize;
        return outcome;
    }
    // ChannelCount is a signed 16-bit field taken from the file, so bytes FF FF arrive as -1 and
    // are rejected here.
    const int count = saved.data.ChannelCount;
    if (count < 0 || count > ChannelTable::kSize) {
        DataFileOutcome outcome = Problem(P::kBadChannelCount, path);
        outcome.channelCount = count;
        return outcome;
    }
    return {};
}

// Reads the data record's ChannelCount channels from the channel file of `path`. Data without
// channels needs nothing from it, so it need not be there.
DataFileOutcome ReadChannels(const std::filesystem::path& path, SavedData& saved) {
    // ReadDataRecord has already limited the count to 0..kSize, so the cast cannot wrap.
    const auto count = static_cast<std::size_t>(saved.data.ChannelCount);
    ChannelTable channels;
    if (count > 0) {
        const std::filesystem::path channelFile = ChannelFilePath(path);
        // Reads only the named records: 10 channels need 1,160 bytes, and anything past that is
        // ignored.
        const auto bytes = ReadFileBytes(channelFile, count * kChannelRecordSize);
        if (!bytes)
            return NotRead(channelFile, P::kChannelFileMissing, path);
        if (bytes->size() < count * kChannelRecordSize) {
            DataFileOutcome outcome = Problem(P::kChannelFileShort, path);
            outcome.companion = channelFile;
            outcome.size = bytes->size();
            outcome.expected = count * kChannelRecordSize;
            return outcome;
        }
        // Every record is known to be complete after the size check, so the result of
        // RecordFromBytes needs no test.
        for (std::size_t k = 0; k < count; ++k)
            RecordFromBytes(std::string_view(*bytes).substr(k * kChannelRecordSize),
                            channels.entries[k]);
    }
    // Entries past the count stay default, since channels started as a fresh table.
    channels.ChannelCount = saved.data.ChannelCount;
    saved.channels = channels;
    return {};
}

// The files a save of `path` may write, the data file first: the set a recovery looks after.
std::vector<std::filesystem::path> CompanionSet(const std::filesystem::path& path) {
    // The order matters to recovery: the data file comes first, and the test data file is included
    // only when the path is long enough to have one.
    std::vector<std::filesystem::path> files = {path, ChannelFilePath(path)};
    if (const auto testFile = TestDataFilePath(path))
        files.push_back(*testFile);
    return files;
}

void ReadTestData(const DataContext& context, const std::filesystem::path& path, SavedData& saved) {
    // Outside factory mode saved.testData keeps the value it had in the scratch copy.
    if (!context.app.FactoryMode)
        return;
    // A missing or unreadable test data file is ignored; only a successful load updates
    // LastTestDataPath.
    if (const auto testFile = TestDataFilePath(path);
        testFile && LoadTestDataFile(*testFile, saved.testData))
        context.document.LastTestDataPath = *testFile;
}

// Shows what went wrong, if anything, and hands the outcome on.
DataFileOutcome Shown(const DataFileOutcome& outcome, const DataContext& context) {
    // An outcome tests false when it holds a problem, and only then is the message shown.
    if (!outcome)
        context.messages.ShowMessage(DataFileErrorText(outcome, context.app));
    return outcome;
}

} // namespace

std::string DataFileBytes(const SavedData& saved) {
    return RecordToBytes(saved.data);
}

std::string ChannelFileBytes(const ChannelTable& channels) {
    std::string bytes;
    // Clamping keeps a bad count from reading past the table: -5 writes nothing and 500 writes
    // kSize records.
    const int count = std::clamp<int>(channels.ChannelCount, 0, ChannelTable::kSize);
    for (int k = 0; k < count; ++k)
        bytes += RecordToBytes(channels.entries[k]);
    return bytes;
}

std::error_code TrySaveDataFile(const DataContext& context, const std::filesystem::path& path) {
    // The snapshot is taken before anything is written; the same value is written and then stored
    // as the saved copy.
    const SavedData saved = CurrentSavedData(context);
    // A recovery that fails aborts the save before any file is touched.
    if (const std::error_code error = RecoverInterruptedWrite(CompanionSet(path)))
        return error;
    std::vector<PendingFile> files = {{path, DataFileBytes(saved)},
                                      {ChannelFilePath(path), ChannelFileBytes(saved.channels)}};
    // In factory mode the tuning bytes belong to the set: a data file never travels with the
    // tuning bytes of another save.
    const auto testFile = TestDataFilePath(path);
    // Outside factory mode the test data file is neither written nor removed.
    if (context.app.FactoryMode && testFile)
        files.push_back({*testFile, TestDataFileBytes(saved.testData)});
    if (const std::error_code error = WriteFilesAtomically(files))
        return error;
    // The document changes only after the whole set is written, so a failed save leaves the path,
    // untitled flag and saved copy as they were.
    DataDocument& document = context.document;
    document.saved = saved;
    document.filePath = path;
    document.untitled = false;
    if (context.app.FactoryMode && testFile)
        document.LastTestDataPath = *testFile;
    return {};
}

DataFileOutcome SaveDataFile(const DataContext& context, const std::filesystem::path& path) {
    DataFileOutcome outcome;
    if (const std::error_code error = TrySaveDataFile(context, path)) {
        outcome = Problem(P::kNotWritten, path);
        outcome.error = error;
    }
    return Shown(outcome, context);
}

DataFileOutcome SaveDataFile(const DataContext& context) {
    // Saves to the document's current path, which is "new.dat" for untitled data.
    return SaveDataFile(context, context.document.filePath);
}

DataFileOutcome TryOpenDataFile(const DataContext& context, const std::filesystem::path& path) {
    if (const std::error_code error = RecoverInterruptedWrite(CompanionSet(path))) {
        DataFileOutcome outcome = Problem(P::kSaveNotCompleted, path);
        outcome.error = error;
        return outcome;
    }
    // Starting from the current saved copy keeps the test data when no test data file is read.
    SavedData scratch = context.document.saved;
    if (DataFileOutcome outcome = ReadDataRecord(path, scratch, true); !outcome)
        return outcome;
    if (DataFileOutcome outcome = ReadChannels(path, scratch); !outcome)
        return outcome;
    ReadTestData(context, path, scratch);
    // Only after every read has succeeded does the scratch copy become the saved copy, and only
    // then are the records rebuilt from it.
    context.document.saved = scratch;
    ApplySavedCopy(context);
    context.document.filePath = path;
    context.document.untitled = false;
    return {};
}

DataFileOutcome OpenDataFile(const DataContext& context, const std::filesystem::path& path) {
    return Shown(TryOpenDataFile(context, path), context);
}

bool LoadInitialDataFile(const DataContext& context, const std::filesystem::path& path,
                         bool keepChannels) {
    SavedData scratch = context.document.saved;
    // An initial file's model text is not checked. Without keepChannels the channel file is
    // neither read nor needed.
    if (!ReadDataRecord(path, scratch, false) || (keepChannels && !ReadChannels(path, scratch))) {
        // On failure the data in memory is left alone, and the saved copy is taken from it.
        TakeSavedCopy(context);
        return false;
    }
    // An initial file serves every band: the band in memory stays.
    scratch.data.BandCode = context.app.BandCode;
    ReadTestData(context, path, scratch);
    context.document.saved = scratch;
    ApplySavedCopy(context);
    // Here scratch still holds the previous channels, so they are replaced by the VFO alone, and
    // the saved copy is taken again to match.
    if (!keepChannels) {
        context.codeplug.channels = ChannelTable{};
        context.codeplug.channels.entries[0] = DefaultVfoRecord(context.app);
        context.codeplug.channels.ChannelCount = 1;
        TakeSavedCopy(context);
    }
    return true;
}

} // namespace krv
