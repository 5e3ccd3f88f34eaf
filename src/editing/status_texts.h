#pragma once

#include "app/language_texts.h"

#include <filesystem>
#include <string>
#include <vector>

namespace krv {

// What the main window's status bar says about the last thing that happened: a language key
// (section OTHER) and the values of its placeholders, so that it can be worded again in another
// language.
struct StatusText {
    int key = 0;
    std::vector<std::string> values;

    bool operator==(const StatusText&) const = default;
};

StatusText ReadyStatus();
StatusText NewDataStatus();
StatusText SavedStatus(const std::filesystem::path& file);        // "Saved radio.dat"
StatusText OpenedStatus(const std::filesystem::path& file);       // "Opened radio.dat"
StatusText ReadStatus(int channelCount, const std::string& port); // "Read 203 channels from COM33"
StatusText WroteStatus(int channelCount, const std::string& port);
StatusText EmbeddedReadStatus(const std::string& port);
// A text of the language file that needs no values, such as a transfer's failure.
StatusText KeyStatus(int key);

std::string StatusWording(const StatusText& status, const LanguageTexts& texts);

} // namespace krv
