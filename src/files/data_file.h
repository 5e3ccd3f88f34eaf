#pragma once

#include "files/data_document.h"

#include <filesystem>

namespace krv {

// A codeplug on disk is a data file (".dat", one record of every setting but the channels) and
// its channel file (".fre", ChannelCount records of 116 bytes); in factory mode also the test
// data file (".ted").

// Takes the saved copy and writes it to `path` with its companions; on success `path` becomes
// the document's file and the data is no longer untitled. Every file is written beside its
// target first and then put in place, so a failure shows "file error." and leaves the files on
// disk, the document and the saved copy as they were (the data still counts as modified).
bool SaveDataFile(const DataContext& context, const std::filesystem::path& path);
bool SaveDataFile(const DataContext& context); // to the document's file

// Reads `path` and its companions after checking the model text. Only a file read completely
// replaces the data in memory: a wrong model, a short file, a channel count outside 0..203 or
// a short channel file shows "file error." and changes nothing.
bool OpenDataFile(const DataContext& context, const std::filesystem::path& path);

// Loads an initial data file as new data does: the settings of the file with the current band,
// its channels when keepChannels (otherwise only the default VFO channel, and no channel file is
// needed). On failure the data stays as it was. Either way the saved copy equals the data after.
bool LoadInitialDataFile(const DataContext& context, const std::filesystem::path& path,
                         bool keepChannels);

// The two files' contents of a saved copy.
std::string DataFileBytes(const SavedData& saved);
std::string ChannelFileBytes(const ChannelTable& channels);

} // namespace krv
