#pragma once

#include <filesystem>
#include <string_view>

namespace krv {

// Replaces the file's contents as one step: the bytes go to a temporary file in the same folder,
// which is then renamed over the target, so a failure never leaves a half-written file. Returns
// false (and leaves the old file untouched) when anything fails.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

} // namespace krv
