/*
 * Tests LanguageTexts, which loads one language file and answers lookups by section and key, or by
 * number in section OTHER. Lookups ignore case and trim blanks. They keep the first of a repeated
 * key or section and cut values to 255 characters. Anything not found gives an empty text, and
 * loading a missing file empties the table.
 */
#include "app/language_texts.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace krv {
namespace {

std::string Repeat(std::string_view unit, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += unit;
    return text;
}

TEST(LanguageTexts, LooksUpBySectionAndKey) {
    test::TempFolder folder;
    const std::string longAscii = Repeat("a", 300);
    // This is 900 bytes but 300 characters, so the expected 255 characters show that the cut
    // counts characters and never splits one.
    const std::string longChinese = Repeat("\xE4\xB8\xAD", 300); // 300 times a 3-byte character
    // The byte order mark sits right before the first header, which must still be found.
    const std::string content = "\xEF\xBB\xBF"
                                "[OTHER]\r\n"
                                "; comment line\r\n"
                                "101 =  OK  \r\n"
                                "102=\tCancel\t\r\n"
                                "20=Arial\r\n"
                                "empty=\r\n"
                                "dup=first\r\n"
                                "DUP=second\r\n"
                                ";103=commented out\r\n"
                                "long=" +
                                longAscii + "\r\nchinese=" + longChinese +
                                "\r\nlongblank=" + Repeat("b", 254) + "  x\r\n" +
                                "[Msg]\n"
                                "900C = Delete? \n"
                                "[other]\n"
                                "104=second section of the same name\n";
    const auto file = folder.Write("language/english.ini", content);

    LanguageTexts texts;
    texts.Load(file);

    struct Case {
        const char* section;
        const char* key;
        std::string expected;
    };
    // The longblank row shows the cut comes before trimming: after the cut at 255 characters, 254
    // b's and one space remain, and the space is then trimmed. Key 104 is not found because it
    // sits in a second header of an already-read section.
    const Case cases[] = {
        {"OTHER", "101", "OK"},
        {"other", "102", "Cancel"},
        {"Other", "20", "Arial"},
        {"OTHER", "empty", ""},
        {"OTHER", "dup", "first"},
        {"OTHER", "103", ""},
        {"OTHER", "104", ""},
        {"MSG", "900c", "Delete?"},
        {"msg", "900C", "Delete?"},
        {"MISSING", "101", ""},
        {"OTHER", "999", ""},
        {"OTHER", "long", Repeat("a", 255)},
        {"OTHER", "chinese", Repeat("\xE4\xB8\xAD", 255)},
        {"OTHER", "longblank", Repeat("b", 254)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(texts.GetLanguageText(c.section, c.key), c.expected) << c.section << "/" << c.key;

    // The numeric form looks in OTHER, so 101 finds the same text as ("OTHER", "101").
    EXPECT_EQ(texts.GetLanguageText(101), "OK");
    EXPECT_EQ(texts.GetLanguageText(20), "Arial");
}

TEST(LanguageTexts, MissingFileGivesEmptyTextsAndDropsOldOnes) {
    test::TempFolder folder;
    LanguageTexts texts;
    texts.Load(folder.Write("english.ini", "[OTHER]\n101=OK\n"));
    ASSERT_EQ(texts.GetLanguageText(101), "OK");

    texts.Load(folder.Path() / "chinese.ini");
    // After loading a file that does not exist, both forms of lookup come back empty.
    EXPECT_EQ(texts.GetLanguageText(101), "");
    EXPECT_EQ(texts.GetLanguageText("OTHER", "101"), "");
}

} // namespace
} // namespace krv
