/*
 * Reads a file's leading bytes in 4 KiB chunks up to a cap, so a caller can take one record
 * without loading the rest.
 */
#include "files/file_bytes.h"

#include <algorithm>
#include <fstream>

namespace krv {

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::size_t limit) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes;
    char buffer[4096];
    // The loop stops at the cap or at end of file. A short file returns what it has, and checking
    // the size is left to the caller.
    while (bytes.size() < limit && in) {
        const std::size_t wanted = std::min(sizeof buffer, limit - bytes.size());
        in.read(buffer, static_cast<std::streamsize>(wanted));
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    // Only bad() counts as an error here, because reaching end of file on a short file sets eof
    // and fail but not bad.
    if (in.bad())
        return std::nullopt;
    return bytes;
}

} // namespace krv
