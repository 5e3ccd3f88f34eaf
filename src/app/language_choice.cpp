/*
 * Turns a locale name into a LanguageIndex and applies an index to AppState, loading the matching
 * language file.
 */
#include "app/language_choice.h"

#include "app/text_utils.h"

namespace krv {

std::int16_t LanguageIndexForLocale(std::string_view localeName) {
    if (EqualsIgnoreCase(TrimBlanks(localeName), "Chinese, PRC"))
        return 2;
    // "zh_CN.UTF-8@modifier" names the same locale as "zh_CN".
    const std::string_view base = localeName.substr(0, localeName.find_first_of(".@"));
    const bool chinesePrc = EqualsIgnoreCase(base, "zh_CN") || EqualsIgnoreCase(base, "zh-CN");
    return chinesePrc ? 2 : 1;
}

void SelectLanguage(AppState& app, const ProgramPaths& paths, std::int16_t LanguageIndex) {
    app.LanguageIndex = LanguageIndex == 2 ? 2 : 1;
    app.LanguageFile = app.LanguageIndex == 2 ? "language/chinese.ini" : "language/english.ini";
    app.texts.Load(paths.LanguageFilePath(app.LanguageFile));
}

} // namespace krv
