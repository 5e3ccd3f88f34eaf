/*
 * Builds status bar messages as a language key with placeholder values, and words them in a given
 * language.
 */
#include "editing/status_texts.h"

#include "app/text_utils.h"

namespace krv {

StatusText ReadyStatus() {
    return {LanguageKey(2720), {}};
}

StatusText NewDataStatus() {
    return {LanguageKey(2726), {}};
}

StatusText SavedStatus(const std::filesystem::path& file) {
    // Only the file name is kept, not its folder.
    return {LanguageKey(2724), {file.filename().string()}};
}

StatusText OpenedStatus(const std::filesystem::path& file) {
    return {LanguageKey(2725), {file.filename().string()}};
}

// The values go in this order, the channel count and then the port, for the text's placeholders.
StatusText ReadStatus(int channelCount, const std::string& port) {
    return {LanguageKey(2721), {std::to_string(channelCount), port}};
}

StatusText WroteStatus(int channelCount, const std::string& port) {
    return {LanguageKey(2722), {std::to_string(channelCount), port}};
}

StatusText EmbeddedReadStatus(const std::string& port) {
    return {LanguageKey(2723), {port}};
}

StatusText KeyStatus(int key) {
    return {key, {}};
}

std::string StatusWording(const StatusText& status, const LanguageTexts& texts) {
    // The text is looked up when the status is worded, not when it is built, so an earlier status
    // appears in the current language.
    return FillPlaceholders(texts.GetLanguageText(status.key), status.values);
}

} // namespace krv
