#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

namespace krv {

// Up to `limit` bytes from the start of a file; nothing when it cannot be opened or read.
std::optional<std::string>
ReadFileBytes(const std::filesystem::path& path,
              std::size_t limit = std::numeric_limits<std::size_t>::max());

} // namespace krv
