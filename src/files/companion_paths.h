#pragma once

#include <filesystem>
#include <optional>

namespace krv {

// A data file travels with companions of the same name: the channel file ".fre" and, in factory
// mode, the test data file ".ted". The companion replaces a three-letter extension ("radio.dat"
// -> "radio.fre"); a name without one gets the extension appended, so that it never collides
// with another file's companion.
std::filesystem::path ChannelFilePath(const std::filesystem::path& dataFile);
// Nothing for a path of three characters or fewer.
std::optional<std::filesystem::path> TestDataFilePath(const std::filesystem::path& dataFile);

} // namespace krv
