// DTMF codes as the editor shows and stores them, the own ID, the rewrites that keep composed
// codes in step with the own ID and the separator, the kill/stun check and the composer's codes.

#include "editing/dtmf_codes.h"

#include <gtest/gtest.h>

#include <string>

namespace krv {
namespace {

// E shows as "*" and F as "#", and the text is cut to Length. A zero or negative length gives
// nothing, a length past the digits shows what is there, and a NUL ends the code.
TEST(DtmfCodesTest, ShownCodeIsTheDisplayFormCutToItsLength) {
    using namespace std::string_view_literals;
    const struct {
        std::string_view digits;
        int length;
        const char* shown;
    } cases[] = {
        {"1E2F", 4, "1*2#"},
        {"1E2F", 3, "1*2"},
        {"1E2F", 0, ""},
        {"1E2F", -1, ""},
        {"12", 5, "12"},
        {"ABCD", 4, "ABCD"},
        {"12\0"
         "34"sv,
         5, "12"},
    };
    for (const auto& c : cases) {
        DtmfCode<24> code;
        code.Digits.Assign(c.digits);
        code.Length = static_cast<std::int16_t>(c.length);
        EXPECT_EQ(ShownDtmfCode(code), c.shown) << c.digits << " " << c.length;
    }
}

TEST(DtmfCodesTest, StoredCodeUsesLettersAndPadsToTheFieldWidth) {
    DtmfCode<24> memory;
    // "*" and "#" are stored as E and F, the field is padded with blanks to its width, and Length
    // counts the digits.
    StoreDtmfCode("1*2#", memory);
    EXPECT_EQ(memory.Digits.Raw(), "1E2F" + std::string(20, ' '));
    EXPECT_EQ(memory.Length, 4);

    DtmfCode<14> kill;
    StoreDtmfCode("", kill);
    EXPECT_EQ(kill.Digits.Raw(), std::string(14, ' '));
    EXPECT_EQ(kill.Length, 0);

    StoreDtmfCode("123456789012345", kill); // never more than the field holds
    EXPECT_EQ(kill.Digits.Raw(), "12345678901234");
    EXPECT_EQ(kill.Length, 14);
}

// Trailing blanks or a NUL end the ID, and it is zero-filled on the left, so "7  " reads "007". A
// leading blank, sign, point or letter gives "000".
TEST(DtmfCodesTest, OwnIdIsThreeDecimalDigits) {
    using namespace std::string_view_literals;
    const struct {
        std::string_view stored;
        const char* shown;
    } cases[] = {
        {"456", "456"},
        {"7  ", "007"},
        {"   ", "000"},
        {"1.5", "000"},
        {"-12", "000"},
        {"A12", "000"},
        {" 12", "000"},
        {"4\0"
         "9"sv,
         "004"},
        {"\0\0\0"sv, "000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownOwnId(c.stored), c.shown) << c.stored;

    EXPECT_EQ(ZeroFilledId(""), "000");
    EXPECT_EQ(ZeroFilledId("7"), "007");
    EXPECT_EQ(ZeroFilledId("12"), "012");
    EXPECT_EQ(ZeroFilledId("123"), "123");
}

// Only codes whose separator sits at the start or fourth place, followed by exactly the old own
// ID, are rewritten. "*4567" and "123*999" stay as they are.
TEST(DtmfCodesTest, ComposedCodesFollowAnOwnIdChange) {
    const struct {
        const char* code;
        const char* separator;
        const char* shown;
    } cases[] = {
        {"123*456", "*", "123*789"},
        {"*456", "*", "*789"},
        {"1234567", "*", "1234567"}, // the 4th character is no separator
        {"123#456", "*", "123#456"}, // another separator
        {"123*999", "*", "123*999"}, // not made with the own ID
        {"12A*456", "*", "12A*456"},
        {"#456", "#", "#789"},
        {"A456", "A", "A789"},
        {"*4567", "*", "*4567"},
        {"", "*", ""},
        {"123*456*", "*", "123*456*"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CodeAfterOwnIdChange(c.code, c.separator, "456", "789"), c.shown) << c.code;
    // An unchanged own ID leaves the code as it is.
    EXPECT_EQ(CodeAfterOwnIdChange("123*456", "*", "456", "456"), "123*456");
}

// A separator at the start or fourth place before the own ID becomes "#", whatever it was, so
// "A456" reads "#456". "4456" and "12**456" are kept.
TEST(DtmfCodesTest, ComposedCodesFollowASeparatorChange) {
    const struct {
        const char* code;
        const char* shown;
    } cases[] = {
        {"123*456", "123#456"}, {"*456", "#456"}, {"123*999", "123*999"}, {"1234456", "1234456"},
        {"A456", "#456"},       {"4456", "4456"}, {"12**456", "12**456"}, {"123A456", "123#456"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CodeAfterSeparatorChange(c.code, "456", "#"), c.shown) << c.code;
}

// Trailing blanks are ignored, so "123  " matches "123", and an empty kill code is never refused.
TEST(DtmfCodesTest, KillCodeMustDifferFromANonEmptyStunCode) {
    const struct {
        const char* kill;
        const char* stun;
        bool refused;
    } cases[] = {
        {"123", "123", true}, {"", "", false},        {"12", "123", false},
        {"", "123", false},   {"123  ", "123", true}, {"*1#", "*1#", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KillCodeEqualsStunCode(c.kill, c.stun), c.refused) << c.kill << "/" << c.stun;
}

// For ANI the peer is zero-filled to three digits and joined to the separator and own ID ("12"
// gives "012*456"). PTT ID leaves the peer out.
TEST(DtmfCodesTest, ComposerJoinsPeerSeparatorAndOwnId) {
    EXPECT_EQ(SpecialCallCode(SpecialCallType::kAni, "12", "*", "456"), "012*456");
    EXPECT_EQ(SpecialCallCode(SpecialCallType::kAni, "", "#", "456"), "000#456");
    EXPECT_EQ(SpecialCallCode(SpecialCallType::kAni, "999", "A", "001"), "999A001");
    EXPECT_EQ(SpecialCallCode(SpecialCallType::kPttId, "12", "*", "456"), "*456");
}

} // namespace
} // namespace krv
