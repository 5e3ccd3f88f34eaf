/*
 * Maps each BuiltInMessage to a fixed pair of texts and returns the English or the Chinese one.
 * The table is indexed by the enum's value, and the static_assert ties its length to the last
 * enumerator, so an enumerator added without texts stops the build.
 */
#include "app/built_in_messages.h"

#include <array>
#include <string_view>

namespace krv {

namespace {

// One row of the table; both views refer to string literals, so they stay valid for the whole run.
struct BilingualText {
    std::string_view english;
    std::string_view chinese;
};

// In the order of BuiltInMessage.
constexpr auto kTexts = std::to_array<BilingualText>({
    {"Read data from radio", "从对讲机读取数据"},
    {"Write data to radio", "向对讲机写入数据"},
    {"Completion percentage:", "完成进度:"},
    {"Read data from radio.\r\nDo you wish continue?", "从对讲机读取数据。\r\n是否继续？"},
    {"Write data to radio.\r\nDo you wish continue?", "向对讲机写入数据。\r\n是否继续？"},
    {"Model type is wrong. Overwrite?", "机型类型错误。"},
    {"Radio is killed,can't be written!", "对讲机被遥毙，不能写入！"},
    {"Radio is fainted,can't be written!", "对讲机被遥晕，不能写入！"},
    {"Version is wrong. Overwrite?", "版本错误。"},
    {"Frequencys is wrong!", "频段类型错误！"},
    {"All data will be cleared.", "所有数据将被清空。"},
    {"file error.", "文件错误。"},
    {"file will be Overwrite,Continue?", "文件将被覆盖，是否继续？"},
    {"File has been modify,save it now?", "当前文件已被修改，是否现在保存？"},
    {"Data File", "数据文件"},
    {"Frequency data will be cleared.", "频率数据将被清除。"},
    {"Warning", "警告"},
    {"&Close", "关闭(&C)"},
    {"&Print", "打印(&P)"},
    {"&Help", "帮助(&H)"},
    {"OFF", "关"},
    {"ON", "开"},
});
// Every entry has its texts.
static_assert(kTexts.size() == static_cast<std::size_t>(BuiltInMessage::CheckOn) + 1);

} // namespace

std::string BuiltInMessages(BuiltInMessage entry, std::int16_t LanguageIndex) {
    // at() throws std::out_of_range for a value cast from outside the enum rather than reading
    // past the table.
    const BilingualText& text = kTexts.at(static_cast<std::size_t>(entry));
    return std::string(LanguageIndex == 2 ? text.chinese : text.english);
}

} // namespace krv
