#pragma once

#include "codeplug/dtmf_settings.h"

#include <filesystem>

namespace krv {

// A contact book file holds the 128 entries in position order, 14 bytes each (1,792 bytes), no
// header; the same layout as in the data file.
inline constexpr std::size_t kContactBookFileSize = 1792;

// Fills `book` from the file's first 1,792 bytes. A missing, unreadable or shorter file gives
// false and leaves `book` as it was.
bool LoadContactBookFile(const std::filesystem::path& path, ContactBook& book);
// Replaces the file with the 1,792 bytes of `book`; on failure the old file stays; false.
bool SaveContactBookFile(const std::filesystem::path& path, const ContactBook& book);

} // namespace krv
