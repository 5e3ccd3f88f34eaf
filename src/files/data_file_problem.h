#pragma once

#include "app/app_state.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

namespace krv {

// Why a data file could not be opened or saved.
enum class DataFileProblem {
    kNone,
    kMissing,            // the data file is not there
    kUnreadable,         // it is there but cannot be read
    kNotDataFile,        // its first seven bytes are not the model text
    kTooShort,           // fewer bytes than one data record
    kBadChannelCount,    // its channel count lies outside 0..203
    kChannelFileMissing, // the data holds channels but their file is not there
    kChannelFileShort,   // the channel file holds fewer records than the data names
    kSaveNotCompleted,   // an interrupted save of the files could not be completed
    kNotWritten,         // the files could not be written (`error` tells why)
};

// What opening or saving a data file came to: success, or the problem with what it was about.
struct DataFileOutcome {
    DataFileProblem problem = DataFileProblem::kNone;
    std::filesystem::path file;      // the data file
    std::filesystem::path companion; // the channel file, for the channel file's problems
    std::uintmax_t size = 0;         // bytes found (kTooShort, kChannelFileShort)
    std::uintmax_t expected = 0;     // bytes needed
    int channelCount = 0;            // kBadChannelCount
    std::error_code error;           // kNotWritten, kSaveNotCompleted

    bool Succeeded() const { return problem == DataFileProblem::kNone; }
    explicit operator bool() const { return Succeeded(); }
};

// "file error." in the interface language, then on a line of its own the file's name and the
// reason: "radio.dat: the channel file radio.fre is missing.". The reason's text comes from the
// language file; without one only the first line remains.
std::string DataFileErrorText(const DataFileOutcome& outcome, const AppState& app);

} // namespace krv
