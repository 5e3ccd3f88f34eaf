#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <span>
#include <string>

namespace krv {

// Up to `limit` bytes from the start of a file; nothing when it cannot be opened or read.
std::optional<std::string>
ReadFileBytes(const std::filesystem::path& path,
              std::size_t limit = std::numeric_limits<std::size_t>::max());

// One file of a set written together.
struct PendingFile {
    std::filesystem::path path;
    std::string bytes;
};

// Writes every file of the set to a temporary file beside it and, only when all of them were
// written, renames each over its target. When a write fails no target is touched; false.
bool WriteFilesTogether(std::span<const PendingFile> files);

} // namespace krv
