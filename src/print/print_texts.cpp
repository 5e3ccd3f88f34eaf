/*
 * Looks up the fixed texts of the print dialog and the page header in a two-language table indexed
 * by PrintText; '&' marks a button's access key.
 */
#include "print/print_texts.h"

#include <array>

namespace krv {

namespace {

struct Bilingual {
    const char* english;
    const char* chinese;
};

// In PrintText order.
constexpr std::array<Bilingual, 10> kTexts = {{
    {"KRV660 Radio Programming Information", "KRV660 对讲机编程信息"},
    {"Model Type", "机型类型"},
    {"Frequency", "频率"},
    {"File Name", "文件名"},
    {"Select &All", "选择所有(&A)"},
    {"&Clear All", "清除所有(&C)"},
    {"&Set", "设置(&S)"},
    {"&OK", "确定(&O)"},
    {"&Cancel", "取消(&C)"},
    {"Please select printing items.", "请选择打印项目。"},
}};

} // namespace

QString PrintTextOf(PrintText entry, std::int16_t LanguageIndex) {
    const Bilingual& text = kTexts[static_cast<std::size_t>(entry)];
    // Index 2 selects the Chinese text; every other index selects English.
    return QString::fromUtf8(LanguageIndex == 2 ? text.chinese : text.english);
}

} // namespace krv
