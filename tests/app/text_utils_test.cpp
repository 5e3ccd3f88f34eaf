// Texts as windows show them: menu captions reused as tooltips and titles.

#include "app/text_utils.h"

#include <gtest/gtest.h>

namespace krv {
namespace {

TEST(PlainCaption, DropsTheAccessKeyAndTheEllipsis) {
    const struct {
        const char* menu;
        const char* plain;
    } cases[] = {
        {"&Read from Radio", "Read from Radio"},
        {"从对讲机读取(&R)", "从对讲机读取"},
        {"&About...", "About"},
        {"关于(&A)...", "关于"},
        {"Save &As\xE2\x80\xA6", "Save As"},
        {"Tom && Jerry", "Tom & Jerry"},
        {"(&R)", ""},
        {"Trailing &", "Trailing"},
        {"No key", "No key"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlainCaption(c.menu), c.plain) << c.menu;
}

} // namespace
} // namespace krv
