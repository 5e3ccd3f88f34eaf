/*
 * Builds the digits of a special call composed in the special call editor. `SpecialCallForPttId`
 * writes the whole call with the own ID and returns its display form for a PTT ID box.
 * `PutSpecialCall` writes a list entry, using the placeholder "SelfID" for the own ID and
 * appending a data call's message as hexadecimal character codes. Both begin from `DataCallHead`
 * and `SeparatorLetter`.
 */
#include "editing/five_tone_special.h"

#include "codeplug/digits.h"

namespace krv {

namespace {

constexpr int kIdLength = 5;

// The head of a data call, "E1", the ID and the separator "E".
std::string DataCallHead(const SpecialCallChoice& choice) {
    // ID "12345" gives "E112345E".
    return "E1" + choice.id + "E";
}

void SetDigits(FiveToneCode& code, std::string_view counted, std::string_view digits) {
    // The count comes from `counted` and is capped at 40, while the stored digits may be a
    // different, processed form; an empty `counted` marks the entry unused.
    code.DigitCount = static_cast<std::uint8_t>(std::min<std::size_t>(counted.size(), 40));
    code.Digits.Assign(digits);
    code.EmptyFlag = counted.empty() ? 1 : 0;
}

} // namespace

bool SpecialCallIdComplete(const SpecialCallChoice& choice) {
    // A PTT ID needs no ID; the other calls need exactly five characters.
    return choice.type == SpecialCallChoice::kPttId || choice.id.size() == kIdLength;
}

std::string MessageDigits(std::string_view message) {
    std::string digits;
    for (const char c : message) {
        // High nibble first: "A", character code 0x41, gives "41"; an empty message gives "".
        digits += HexDigitChar(static_cast<unsigned char>(c) >> 4);
        digits += HexDigitChar(static_cast<unsigned char>(c));
    }
    return digits;
}

std::string SeparatorLetter(int separator) {
    // 0, or any value outside 10..15, means no separator.
    return separator >= 10 && separator <= 15 ? std::string(1, HexDigitChar(separator))
                                              : std::string();
}

std::string SpecialCallForPttId(const SpecialCallChoice& choice, std::string_view ownId) {
    std::string code;
    switch (choice.type) {
    case SpecialCallChoice::kDataCall:
        code = DataCallHead(choice) + MessageDigits(choice.message);
        break;
    case SpecialCallChoice::kAni:
        // ID "12345", separator 10 and own ID "67890" give "12345A67890" before
        // `SpecialCallDisplay`.
        code = choice.id + SeparatorLetter(choice.separator) + std::string(ownId);
        break;
    case SpecialCallChoice::kPttId:
        code = "E6" + std::string(ownId);
        break;
    }
    return SpecialCallDisplay(code, ownId);
}

void PutSpecialCall(FiveToneCode& code, const SpecialCallChoice& choice, std::string_view ownId) {
    std::string call;
    switch (choice.type) {
    case SpecialCallChoice::kDataCall:
        call = DataCallHead(choice);
        break;
    case SpecialCallChoice::kAni:
        call = choice.id + SeparatorLetter(choice.separator) + "SelfID";
        break;
    case SpecialCallChoice::kPttId:
        call = "E6SelfID";
        break;
    }
    SetDigits(code, call, SpecialCallDisplay(call, ownId));
    // For a data call, this second `SetDigits` replaces the count, digits and flag set from the
    // head alone.
    if (choice.type == SpecialCallChoice::kDataCall) {
        // The message follows the compressed head as it is: the radio reads it as character codes.
        const std::string whole = CompressRepeatsAfter(call, "X") + MessageDigits(choice.message);
        SetDigits(code, whole, CompressRepeatsAfter(whole, "X"));
    }
}

} // namespace krv
