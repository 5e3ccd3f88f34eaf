#include "files/file_bytes.h"

#include <fstream>
#include <random>
#include <system_error>
#include <vector>

namespace krv {

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::size_t limit) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes;
    char buffer[4096];
    while (bytes.size() < limit && in) {
        const std::size_t wanted = std::min(sizeof buffer, limit - bytes.size());
        in.read(buffer, static_cast<std::streamsize>(wanted));
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad())
        return std::nullopt;
    return bytes;
}

namespace {

std::filesystem::path TemporaryBeside(const std::filesystem::path& file) {
    std::random_device random;
    std::filesystem::path temporary = file;
    temporary += ".tmp" + std::to_string(random());
    return temporary;
}

bool WriteWhole(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

} // namespace

bool WriteFilesTogether(std::span<const PendingFile> files) {
    std::vector<std::filesystem::path> temporaries;
    auto removeTemporaries = [&] {
        std::error_code ignored;
        for (const auto& temporary : temporaries)
            std::filesystem::remove(temporary, ignored);
    };
    for (const PendingFile& file : files) {
        temporaries.push_back(TemporaryBeside(file.path));
        if (!WriteWhole(temporaries.back(), file.bytes)) {
            removeTemporaries();
            return false;
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::error_code error;
        std::filesystem::rename(temporaries[i], files[i].path, error);
        if (error) {
            // Only a rename refused after the writes succeeded gets here (a target that became
            // a folder, say); what was renamed already stays, the rest is dropped.
            temporaries.erase(temporaries.begin(), temporaries.begin() + std::ptrdiff_t(i));
            removeTemporaries();
            return false;
        }
    }
    return true;
}

} // namespace krv
