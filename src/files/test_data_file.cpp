/*
 * Moves the factory tuning block between memory and a file holding only its raw bytes. Saving goes
 * through WriteFileAtomically, and loading copies only a complete block.
 */
#include "files/test_data_file.h"

#include "app/atomic_file.h"
#include "files/file_bytes.h"

#include <algorithm>
#include <string_view>

namespace krv {

bool LoadTestDataFile(const std::filesystem::path& path, FactoryTestBlock& block) {
    const auto bytes = ReadFileBytes(path, block.size());
    // Returning before the copy leaves the block untouched after a failed or short read.
    if (!bytes || bytes->size() < block.size())
        return false;
    std::transform(bytes->begin(), bytes->begin() + block.size(), block.begin(),
                   [](char c) { return static_cast<std::uint8_t>(c); });
    return true;
}

std::string TestDataFileBytes(const FactoryTestBlock& block) {
    return std::string(block.begin(), block.end());
}

bool SaveTestDataFile(const std::filesystem::path& path, const FactoryTestBlock& block) {
    return WriteFileAtomically(path, TestDataFileBytes(block));
}

} // namespace krv
