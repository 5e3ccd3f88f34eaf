#pragma once

#include "codeplug/tone_settings.h"

#include <string>
#include <string_view>

namespace krv {

// A special call as the special call editor composes it for the 5-Tone editor.
struct SpecialCallChoice {
    enum Type { kDataCall, kAni, kPttId };
    Type type = kDataCall;
    std::string id;      // data call and ANI: the called 5-digit ID
    std::string message; // data call: up to 16 characters
    int separator = 0;   // ANI: 0 for none, or 10..15 for the digits A..F
};

// The call needs a complete ID (not for a PTT ID).
bool SpecialCallIdComplete(const SpecialCallChoice& choice);

// The message as the radio sends it: each character's code as two upper-case hexadecimal digits.
std::string MessageDigits(std::string_view message);

// The code for a PTT ID code box (the box then shows it as the editor stores it).
std::string SpecialCallForPttId(const SpecialCallChoice& choice, std::string_view ownId);

// Puts the call into a list entry, which is then in use. ANI and PTT ID calls hold "SelfID" in
// place of the own ID until the list is stored.
void PutSpecialCall(FiveToneCode& code, const SpecialCallChoice& choice, std::string_view ownId);

// The separator letter of a stored separator (10..15 give "A".."F"); "" for none.
std::string SeparatorLetter(int separator);

} // namespace krv
