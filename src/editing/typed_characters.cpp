/*
 * Decides, for each character typed into a one-line box, whether the box keeps its usual handling,
 * drops the key, or inserts a possibly changed character. Separate rules cover code boxes,
 * power-on message boxes and code names.
 */
#include "editing/typed_characters.h"

namespace krv {

namespace {

constexpr char32_t kFirstPrintable = 32;
constexpr char32_t kLastPrintable = 126;

bool IsPrintable(char32_t c) {
    return c >= kFirstPrintable && c <= kLastPrintable;
}

TypedCharacter Taken(char32_t c, bool moveOn) {
    return {TypedCharacter::kTake, static_cast<char>(c), moveOn};
}

} // namespace

TypedCharacter CodeBoxCharacter(char32_t typed, std::string_view accepted, bool moveOn) {
    // Code 127 is not discarded here; it reaches the pass branch below, because IsPrintable
    // rejects it.
    if (typed > kLastPrintable + 1)
        return {TypedCharacter::kDiscard};
    if (!IsPrintable(typed))
        return {}; // Backspace and the other control characters
    if (accepted.find(static_cast<char>(typed)) != std::string_view::npos)
        return Taken(typed, moveOn);
    // Only a to z are raised. With kNameCharacters a typed "b" is taken as "B"; with a set lacking
    // the capital, such as kDigits, it is discarded.
    const char32_t capital = typed >= U'a' && typed <= U'z' ? typed - U'a' + U'A' : typed;
    if (capital != typed && accepted.find(static_cast<char>(capital)) != std::string_view::npos)
        return Taken(capital, moveOn);
    return {TypedCharacter::kDiscard};
}

TypedCharacter MessageBoxCharacter(char32_t typed) {
    if (!IsPrintable(typed))
        return {};
    if (typed == U'\\' || typed == U'~')
        return {TypedCharacter::kDiscard};
    return Taken(typed, true);
}

TypedCharacter CodeNameCharacter(char32_t typed) {
    // Unlike CodeBoxCharacter, this rule discards 127 rather than passing it.
    if (typed > kLastPrintable)
        return {TypedCharacter::kDiscard};
    if (!IsPrintable(typed))
        return {};
    if (typed == U'\\' || typed == U'~')
        return {TypedCharacter::kDiscard};
    return Taken(typed, false);
}

} // namespace krv
