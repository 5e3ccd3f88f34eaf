// What the editors' text boxes take from each typed character.

#include "editing/typed_characters.h"

#include <gtest/gtest.h>

namespace krv {
namespace {

using A = TypedCharacter::Action;

// One expected outcome: the character typed, the action wanted, and the byte to store, which
// matters only for kTake rows (0 elsewhere).
struct Case {
    char32_t typed;
    A action;
    char taken;
};

// The action is always compared, but taken and moveOn only when kTake is expected, so discard and
// pass rows say nothing about them; failures print the code point as a number.
void Check(const Case& c, const TypedCharacter& result, bool moveOn) {
    EXPECT_EQ(result.action, c.action) << static_cast<unsigned>(c.typed);
    if (c.action == A::kTake) {
        EXPECT_EQ(result.taken, c.taken) << static_cast<unsigned>(c.typed);
        EXPECT_EQ(result.moveOn, moveOn) << static_cast<unsigned>(c.typed);
    }
}

TEST(TypedCharactersTest, CodeBoxesTakeTheirSetAndCapitals) {
    // With kNameCharacters, digits and letters are taken with lower case raised ('x' gives 'X'),
    // blank and '-' are dropped, \b, \r and 0x7F are passed, and 0x80 and above are dropped.
    const Case cases[] = {
        {U'7', A::kTake, '7'},  {U'x', A::kTake, 'X'},   {U'X', A::kTake, 'X'},
        {U' ', A::kDiscard, 0}, {U'-', A::kDiscard, 0},  {U'\b', A::kPass, 0},
        {U'\r', A::kPass, 0},   {0x7F, A::kPass, 0},     {0x80, A::kDiscard, 0},
        {U'é', A::kDiscard, 0}, {U'中', A::kDiscard, 0},
    };
    // Both moveOn values run, since a taken character must carry back whichever one was asked for.
    for (const bool moveOn : {false, true})
        for (const Case& c : cases)
            Check(c, CodeBoxCharacter(c.typed, kNameCharacters, moveOn), moveOn);
}

TEST(TypedCharactersTest, DigitBoxesRefuseLetters) {
    Check({U'5', A::kTake, '5'}, CodeBoxCharacter(U'5', kDigits, false), false);
    Check({U'a', A::kDiscard, 0}, CodeBoxCharacter(U'a', kDigits, false), false);
    Check({U'.', A::kDiscard, 0}, CodeBoxCharacter(U'.', kDigits, false), false);
    Check({U'.', A::kTake, '.'}, CodeBoxCharacter(U'.', kFrequencyCharacters, false), false);
}

TEST(TypedCharactersTest, MessageBoxesTakeAllPrintablesButTwo) {
    const Case cases[] = {
        {U'a', A::kTake, 'a'},   {U' ', A::kTake, ' '},  {U'!', A::kTake, '!'},
        {U'\\', A::kDiscard, 0}, {U'~', A::kDiscard, 0}, {U'\b', A::kPass, 0},
        {0x7F, A::kPass, 0},     {U'é', A::kPass, 0},
    };
    // Message boxes pass 0x7F and 'é', and every taken character comes back with moveOn true.
    for (const Case& c : cases)
        Check(c, MessageBoxCharacter(c.typed), true);
}

TEST(TypedCharactersTest, CodeNamesTakeAllPrintablesButTwoAndNothingAbove126) {
    const Case cases[] = {
        {U'a', A::kTake, 'a'},   {U' ', A::kTake, ' '},  {U'#', A::kTake, '#'},
        {U'\\', A::kDiscard, 0}, {U'~', A::kDiscard, 0}, {U'\b', A::kPass, 0},
        {0x7F, A::kDiscard, 0},  {U'é', A::kDiscard, 0}, {U'中', A::kDiscard, 0},
    };
    // Like message boxes these drop '\\' and '~', but they also drop 0x7F and everything above it;
    // taken characters carry moveOn false.
    for (const Case& c : cases)
        Check(c, CodeNameCharacter(c.typed), false);
}

} // namespace
} // namespace krv
