// Opens arbitrary bytes as a data file: the first 8,619 bytes are the ".dat", whatever follows is
// its ".fre" channel file (none when nothing follows). A refused file must leave everything in
// memory as it was; an accepted one must count as unmodified, save back to the same bytes and
// go to the encoders without harm.

#include "app/built_in_messages.h"
#include "files/companion_paths.h"
#include "files/data_file.h"
#include "files/new_data.h"
#include "files/saved_copy.h"
#include "fuzz_support.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace krv {
namespace {

using fuzz::Fail;
using fuzz::Require;

// Everything a data file operation may touch.
struct State {
    AppState app;
    Codeplug codeplug;
    DataDocument document;
    fuzz::KeepingSink messages;

    DataContext Context() { return {codeplug, app, document, messages}; }
};

// New data with a few changes that are not saved, so that a file opened over it shows.
void MakeStartingState(State& state) {
    NewData(state.Context(), fuzz::ProcessFolder() / "Init");
    ChannelRecord channel = NewChannelRecord(5);
    channel.Valid = 1;
    channel.RxFrequency.Assign("046256250");
    channel.Name.Assign("Start");
    state.codeplug.channels.entries[1] = state.codeplug.channels.entries[0];
    state.codeplug.channels.entries[0] = channel;
    state.codeplug.channels.ChannelCount = 2;
    state.codeplug.settings.option.PowerOnMessage.Assign("Before");
    state.codeplug.image.bytes.fill(0x5A);
    state.messages.shown.clear();
}

void RequireUnchanged(const State& before, const State& after) {
    Require(MakeDataRecord(after.codeplug, after.app.BandCode) ==
                MakeDataRecord(before.codeplug, before.app.BandCode),
            "a refused file changed the settings in memory");
    Require(after.codeplug.channels == before.codeplug.channels,
            "a refused file changed the channels");
    Require(after.codeplug.embedded == before.codeplug.embedded &&
                after.codeplug.image.bytes == before.codeplug.image.bytes,
            "a refused file changed the embedded information or the image");
    Require(after.app.bandText == before.app.bandText, "a refused file changed the band");
    Require(after.document.filePath == before.document.filePath &&
                after.document.untitled == before.document.untitled,
            "a refused file changed the document's file");
    Require(after.document.saved.data == before.document.saved.data &&
                after.document.saved.channels == before.document.saved.channels &&
                after.document.saved.testData == before.document.saved.testData,
            "a refused file changed the saved copy");
}

// Saving what was opened gives the file's bytes back: the data record with the model text as
// the program writes it, and the first ChannelCount channel records.
void RequireSavedAsRead(State& state, std::string_view dataFile, std::string_view channelFile) {
    const std::filesystem::path copy = fuzz::ProcessFolder() / "copy.dat";
    Require(SaveDataFile(state.Context(), copy).Succeeded(), "saving an opened file failed");
    const std::string saved = fuzz::ReadFile(copy);
    Require(saved.size() == kDataRecordSize && saved.starts_with("KRV660 "),
            "the saved data file does not start with the model text");
    const auto [at, ignored] =
        std::mismatch(saved.begin() + 7, saved.end(), dataFile.begin() + 7, dataFile.end());
    if (at != saved.end())
        Fail("saving an opened data file changed byte " + std::to_string(at - saved.begin()));
    const std::size_t channelBytes = state.codeplug.channels.ChannelCount * kChannelRecordSize;
    Require(fuzz::ReadFile(ChannelFilePath(copy)) == channelFile.substr(0, channelBytes),
            "saving an opened channel file changed it");
}

} // namespace
} // namespace krv

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace krv;
    static const auto start = [] {
        auto state = std::make_unique<State>();
        MakeStartingState(*state);
        return state;
    }();
    static const auto work = std::make_unique<State>();

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string_view dataFile = input.substr(0, kDataRecordSize);
    const std::string_view channelFile = input.substr(dataFile.size());
    const std::filesystem::path path = fuzz::ProcessFolder() / "input.dat";
    fuzz::WriteFile(path, dataFile);
    std::filesystem::remove(ChannelFilePath(path));
    if (!channelFile.empty())
        fuzz::WriteFile(ChannelFilePath(path), channelFile);

    State& state = *work;
    state.app = start->app;
    state.codeplug = start->codeplug;
    state.document = start->document;
    state.messages.shown.clear();

    if (!OpenDataFile(state.Context(), path)) {
        const std::string fileError =
            BuiltInMessages(BuiltInMessage::FileError, state.app.LanguageIndex);
        Require(state.messages.shown.size() == 1 &&
                    state.messages.shown.front().starts_with(fileError),
                "a refused file did not show \"file error.\" once");
        RequireUnchanged(*start, state);
        return 0;
    }

    Require(state.messages.shown.empty(), "opening a file showed a message");
    Require(state.document.filePath == path && !state.document.untitled,
            "an opened file did not become the document's file");
    Require(state.codeplug.channels.ChannelCount >= 0 &&
                state.codeplug.channels.ChannelCount <= ChannelTable::kSize,
            "an opened file holds a channel count outside 0..203");
    Require(!IsDataModified(state.Context()), "a file just opened counts as modified");
    RequireSavedAsRead(state, dataFile, channelFile);

    // Whatever a file holds, writing it to the radio either works or names the encoder.
    fuzz::EncodeRecords(state.codeplug);
    return 0;
}
