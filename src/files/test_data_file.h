#pragma once

#include "files/data_record.h"

#include <filesystem>
#include <string>

namespace krv {

// A test data file holds the 16 tuning bytes in order and nothing else; a longer file is read
// for its first 16 bytes.

// Reads the block from an existing file; a missing or short file, or one that cannot be read,
// changes nothing and gives false.
bool LoadTestDataFile(const std::filesystem::path& path, FactoryTestBlock& block);
// The file's contents for the block.
std::string TestDataFileBytes(const FactoryTestBlock& block);
// Replaces the file with the 16 bytes; false when it cannot be written (the old file then
// stays as it was).
bool SaveTestDataFile(const std::filesystem::path& path, const FactoryTestBlock& block);

} // namespace krv
