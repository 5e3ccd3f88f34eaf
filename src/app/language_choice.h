#pragma once

#include "app/app_state.h"
#include "app/program_paths.h"

#include <cstdint>
#include <string_view>

namespace krv {

// LanguageIndex for a system locale name: 2 (Chinese) for the Chinese locale of the People's
// Republic ("zh_CN", with any encoding or modifier, "zh-CN", or the Windows name "Chinese, PRC"),
// 1 (English) for every other locale, other Chinese ones included.
std::int16_t LanguageIndexForLocale(std::string_view localeName);

// Makes the language current: LanguageIndex (2 Chinese, anything else English), LanguageFile
// and the texts loaded from it.
void SelectLanguage(AppState& app, const ProgramPaths& paths, std::int16_t LanguageIndex);

} // namespace krv
