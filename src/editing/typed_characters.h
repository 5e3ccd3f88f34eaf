#pragma once

#include <string_view>

namespace krv {

// What a one-line text box of an editor does with a character typed into it. Copy, cut and
// paste keys are refused before a character rule is asked.
struct TypedCharacter {
    enum Action { kPass, kDiscard, kTake };
    Action action = kPass; // kPass: the box handles the key as usual
    char taken = 0;        // kTake: the character put into the box
    bool moveOn = false;   // kTake: the focus moves on to the next field afterwards
};

// Code and number boxes: a character above code 127 is discarded; control characters (below
// 32, and 127) pass; a printable character is taken when `accepted` holds it, a lower-case
// letter whose capital it holds is taken as that capital, any other is discarded. With
// `moveOn` every character taken moves the focus on, so a text is typed straight through a row
// of one-character boxes.
TypedCharacter CodeBoxCharacter(char32_t typed, std::string_view accepted, bool moveOn);

// The power-on message boxes: "\" and "~" are discarded and every other printable character is
// taken, the focus moving on; control characters and those above code 126 pass.
TypedCharacter MessageBoxCharacter(char32_t typed);

// The name of a 2-Tone or 5-Tone code: "\", "~" and characters above code 126 are discarded,
// every other printable character is taken; control characters pass.
TypedCharacter CodeNameCharacter(char32_t typed);

// Character sets of the usual boxes.
inline constexpr std::string_view kDigits = "0123456789";
inline constexpr std::string_view kFrequencyCharacters = "0123456789.";
inline constexpr std::string_view kNameCharacters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

} // namespace krv
