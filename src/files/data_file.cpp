#include "files/data_file.h"

#include "app/atomic_file.h"
#include "app/built_in_messages.h"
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

void ShowFileError(const DataContext& context) {
    context.messages.ShowMessage(
        BuiltInMessages(BuiltInMessage::FileError, context.app.LanguageIndex));
}

bool HasModelText(std::string_view bytes) {
    return bytes.size() >= 7 && StripFixedText(bytes.substr(0, 7)) == kModelText;
}

// Reads the data record of `path` into saved.data; the model is not checked here.
bool ReadDataRecord(const std::filesystem::path& path, SavedData& saved) {
    const auto bytes = ReadFileBytes(path, kDataRecordSize);
    if (!bytes || !RecordFromBytes(*bytes, saved.data))
        return false;
    const int count = saved.data.ChannelCount;
    return count >= 0 && count <= ChannelTable::kSize;
}

// Reads the data record's ChannelCount channels from the channel file of `path`.
bool ReadChannels(const std::filesystem::path& path, SavedData& saved) {
    const auto count = static_cast<std::size_t>(saved.data.ChannelCount);
    const auto bytes = ReadFileBytes(ChannelFilePath(path), count * kChannelRecordSize);
    if (!bytes || bytes->size() < count * kChannelRecordSize)
        return false;
    ChannelTable channels;
    for (std::size_t k = 0; k < count; ++k)
        RecordFromBytes(std::string_view(*bytes).substr(k * kChannelRecordSize),
                        channels.entries[k]);
    channels.ChannelCount = saved.data.ChannelCount;
    saved.channels = channels;
    return true;
}

// The files a save of `path` may write, the data file first: the set a recovery looks after.
std::vector<std::filesystem::path> CompanionSet(const std::filesystem::path& path) {
    std::vector<std::filesystem::path> files = {path, ChannelFilePath(path)};
    if (const auto testFile = TestDataFilePath(path))
        files.push_back(*testFile);
    return files;
}

void ReadTestData(const DataContext& context, const std::filesystem::path& path, SavedData& saved) {
    if (!context.app.FactoryMode)
        return;
    if (const auto testFile = TestDataFilePath(path);
        testFile && LoadTestDataFile(*testFile, saved.testData))
        context.document.LastTestDataPath = *testFile;
}

} // namespace

std::string DataFileBytes(const SavedData& saved) {
    return RecordToBytes(saved.data);
}

std::string ChannelFileBytes(const ChannelTable& channels) {
    std::string bytes;
    const int count = std::clamp<int>(channels.ChannelCount, 0, ChannelTable::kSize);
    for (int k = 0; k < count; ++k)
        bytes += RecordToBytes(channels.entries[k]);
    return bytes;
}

std::error_code TrySaveDataFile(const DataContext& context, const std::filesystem::path& path) {
    const SavedData saved = CurrentSavedData(context);
    if (const std::error_code error = RecoverInterruptedWrite(CompanionSet(path)))
        return error;
    std::vector<PendingFile> files = {{path, DataFileBytes(saved)},
                                      {ChannelFilePath(path), ChannelFileBytes(saved.channels)}};
    // In factory mode the tuning bytes belong to the set: a data file never travels with the
    // tuning bytes of another save.
    const auto testFile = TestDataFilePath(path);
    if (context.app.FactoryMode && testFile)
        files.push_back({*testFile, TestDataFileBytes(saved.testData)});
    if (const std::error_code error = WriteFilesAtomically(files))
        return error;
    DataDocument& document = context.document;
    document.saved = saved;
    document.filePath = path;
    document.untitled = false;
    if (context.app.FactoryMode && testFile)
        document.LastTestDataPath = *testFile;
    return {};
}

bool SaveDataFile(const DataContext& context, const std::filesystem::path& path) {
    if (TrySaveDataFile(context, path)) {
        ShowFileError(context);
        return false;
    }
    return true;
}

bool SaveDataFile(const DataContext& context) {
    return SaveDataFile(context, context.document.filePath);
}

bool OpenDataFile(const DataContext& context, const std::filesystem::path& path) {
    const bool setComplete = !RecoverInterruptedWrite(CompanionSet(path));
    const auto head = ReadFileBytes(path, 7);
    SavedData scratch = context.document.saved;
    if (!setComplete || !head || !HasModelText(*head) || !ReadDataRecord(path, scratch) ||
        !ReadChannels(path, scratch)) {
        ShowFileError(context);
        return false;
    }
    ReadTestData(context, path, scratch);
    context.document.saved = scratch;
    ApplySavedCopy(context);
    context.document.filePath = path;
    context.document.untitled = false;
    return true;
}

bool LoadInitialDataFile(const DataContext& context, const std::filesystem::path& path,
                         bool keepChannels) {
    SavedData scratch = context.document.saved;
    if (!ReadDataRecord(path, scratch) || (keepChannels && !ReadChannels(path, scratch))) {
        TakeSavedCopy(context);
        return false;
    }
    // An initial file serves every band: the band in memory stays.
    scratch.data.BandCode = context.app.BandCode;
    ReadTestData(context, path, scratch);
    context.document.saved = scratch;
    ApplySavedCopy(context);
    if (!keepChannels) {
        context.codeplug.channels = ChannelTable{};
        context.codeplug.channels.entries[0] = DefaultVfoRecord(context.app);
        context.codeplug.channels.ChannelCount = 1;
        TakeSavedCopy(context);
    }
    return true;
}

} // namespace krv
