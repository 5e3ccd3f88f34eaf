/*
 * Builds a data file's companion paths by cutting a three-letter extension and adding another;
 * both public functions share the one helper.
 */
#include "files/companion_paths.h"

#include <string>

namespace krv {

namespace {

std::filesystem::path WithCompanionExtension(const std::filesystem::path& dataFile,
                                             const char* extension) {
    std::string text = dataFile.string();
    // Only a dot fourth from the end counts, so "radio.dat" gives "radio.fre", while "radio" gives
    // "radio.fre" and "radio.json" gives "radio.json.fre".
    if (text.size() > 4 && text[text.size() - 4] == '.')
        text.resize(text.size() - 4);
    return text + "." + extension;
}

} // namespace

std::filesystem::path ChannelFilePath(const std::filesystem::path& dataFile) {
    return WithCompanionExtension(dataFile, "fre");
}

std::optional<std::filesystem::path> TestDataFilePath(const std::filesystem::path& dataFile) {
    if (dataFile.string().size() <= 3)
        return std::nullopt;
    return WithCompanionExtension(dataFile, "ted");
}

} // namespace krv
