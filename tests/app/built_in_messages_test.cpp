/*
 * Checks the fixed message table. BuiltInMessages maps an entry and a language number to its text:
 * language 1 gives English and 2 gives Chinese. Any other number, as the rows with 0 and 3 show,
 * falls back to English.
 */
#include "app/built_in_messages.h"

#include <gtest/gtest.h>

namespace krv {
namespace {

TEST(BuiltInMessages, GivesTheTextOfTheLanguage) {
    struct Case {
        BuiltInMessage entry;
        std::int16_t language;
        const char* expected;
    };
    const Case cases[] = {
        {BuiltInMessage::ReadTitle, 1, "Read data from radio"},
        {BuiltInMessage::ReadTitle, 2, "从对讲机读取数据"},
        {BuiltInMessage::ProgressLabel, 2, "完成进度:"},
        {BuiltInMessage::WriteConfirmation, 1, "Write data to radio.\r\nDo you wish continue?"},
        {BuiltInMessage::ReadConfirmation, 2, "从对讲机读取数据。\r\n是否继续？"},
        {BuiltInMessage::RadioStunned, 1, "Radio is fainted,can't be written!"},
        {BuiltInMessage::WrongModel, 2, "机型类型错误。"},
        {BuiltInMessage::FileError, 1, "file error."},
        {BuiltInMessage::UnsavedChanges, 2, "当前文件已被修改，是否现在保存？"},
        {BuiltInMessage::CloseButton, 1, "&Close"},
        {BuiltInMessage::PrintButton, 2, "打印(&P)"},
        {BuiltInMessage::HelpButton, 1, "&Help"},
        {BuiltInMessage::HelpButton, 2, "帮助(&H)"},
        // Only index 2 is Chinese.
        {BuiltInMessage::WarningTitle, 0, "Warning"},
        {BuiltInMessage::WarningTitle, 3, "Warning"},
    };
    // All rows are checked in one loop, so the entry's number and the language are streamed to
    // show which row failed.
    for (const Case& c : cases) {
        EXPECT_EQ(BuiltInMessages(c.entry, c.language), c.expected)
            << static_cast<int>(c.entry) << " in language " << c.language;
    }
}

} // namespace
} // namespace krv
