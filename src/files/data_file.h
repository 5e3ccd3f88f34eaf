#pragma once

#include "files/data_document.h"
#include "files/data_file_problem.h"

#include <filesystem>
#include <system_error>

namespace krv {

// A codeplug on disk is a data file (".dat", one record of every setting but the channels) and
// its channel file (".fre", ChannelCount records of 116 bytes); in factory mode also the test
// data file (".ted").

// Takes the saved copy and writes it to `path` with its companions; on success `path` becomes
// the document's file and the data is no longer untitled. The files are replaced as one set
// (WriteFilesAtomically), so a save killed at any point opens as the old files or the new ones,
// and a failure shows "file error." with the file and the reason (DataFileErrorText) and leaves
// the files on disk, the document and the saved copy as they were (the data still counts as
// modified).
DataFileOutcome SaveDataFile(const DataContext& context, const std::filesystem::path& path);
DataFileOutcome SaveDataFile(const DataContext& context); // to the document's file
// The same without a message: what went wrong, for a caller that says it in its own words.
std::error_code TrySaveDataFile(const DataContext& context, const std::filesystem::path& path);

// Reads `path` and its companions after checking the model text, first completing or undoing a
// save of them that was interrupted. Only a file read completely replaces the data in memory: a
// wrong model, a short file, a channel count outside 0..203, a short channel file or a save
// that cannot be completed shows "file error." with the file and the reason and changes
// nothing. Data without channels needs no channel file.
DataFileOutcome OpenDataFile(const DataContext& context, const std::filesystem::path& path);
// The same without a message.
DataFileOutcome TryOpenDataFile(const DataContext& context, const std::filesystem::path& path);

// Loads an initial data file as new data does: the settings of the file with the current band,
// its channels when keepChannels (otherwise only the default VFO channel, and no channel file is
// needed). On failure the data stays as it was. Either way the saved copy equals the data after.
bool LoadInitialDataFile(const DataContext& context, const std::filesystem::path& path,
                         bool keepChannels);

// The two files' contents of a saved copy.
std::string DataFileBytes(const SavedData& saved);
std::string ChannelFileBytes(const ChannelTable& channels);

} // namespace krv
