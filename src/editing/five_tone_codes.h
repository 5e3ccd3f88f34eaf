#pragma once

#include "codeplug/tone_settings.h"

#include <string>
#include <string_view>

namespace krv {

// The 5-Tone codes as the 5-Tone editor shows, stores and rewrites them. Codes are hexadecimal
// digits where "E" repeats the digit before it; special calls (data call "E1…", PTT ID "E6…",
// ANI "<ID>[separator]<own ID>") are shown in a readable form.

// `length` characters of `text` from the 1-based `start`, every "E" replaced by the character
// before it in `text` (an "E" at the start stays): "1E1" gives "111", "12EE" gives "122E".
std::string Mid5ToneNoE(std::string_view text, int start, int length);

// A plain code as shown: its digits cut to `count` characters, or filled up with "E" to it.
std::string CodeWithCount(std::string_view digits, int count);

// How the code list shows one entry.
struct ShownCode {
    enum Type { kPlain, kDataCall, kAni, kPttId };
    Type type = kPlain;
    std::string code; // the readable form; for a data call without the message word
    std::string message;
};
// Entries in use only. `ownId` is the own ID as the editor holds it.
ShownCode ShowCode(const FiveToneCode& code, std::string_view ownId);

// Corrects what no list can show: a digit count above 40, a standard beyond the table, a tone
// time outside 3..10.
void CorrectFiveToneCode(FiveToneCode& code);

// Brings every list code into its stored form for the own ID: special calls end in the own ID,
// repeats are written as "E", the digit count follows the digits. An empty entry keeps only
// its digits (the first standard, 70 ms, no name, as the list shows it).
void StoreFiveToneCodes(FiveToneSettings& settings, std::string_view ownId);

// After the own ID changed from `oldId` to `newId`: the list codes and the PTT ID codes that end
// in the own ID (PTT ID, E2 and ANI calls) end in the new one.
void RewriteCodesForOwnId(FiveToneSettings& settings, std::string_view oldId,
                          std::string_view newId);

// The kill, stun and wake info codes: a kill or stun code needs a wake code, and none of the
// three may equal the code of an info code with another function.
struct KillStunWakeCheck {
    bool missingWake = false;
    bool conflict = false;
    bool Ok() const { return !missingWake && !conflict; }
};
KillStunWakeCheck CheckKillStunWake(const FiveToneSettings& settings);

// What the info code digits box shows: the first `DigitCount` digits.
std::string InfoCodeDigits(const FiveToneInfoCode& code);

// The PTT ID code boxes: the digits cut to or filled up to the count; a count above 40 and a
// standard beyond the table are corrected to 0 first.
std::string ShowPttIdCode(FiveToneCode& code);
// Stores a PTT ID code box (`shown`) with its standard and duration list positions.
void StorePttIdCode(FiveToneCode& code, std::string_view shown, std::string_view ownId,
                    int standard, int durationPosition);

} // namespace krv
