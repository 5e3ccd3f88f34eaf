/*
 * Converts DTMF digits between stored and shown forms, maps channel numbers to bytes, and applies
 * the radio's repeat notation, where a digit equal to the one written before it becomes "E".
 * Compress does the repeat work; CompressRepeatsAfter puts the previous code in front so the first
 * digit can compress against it, then strips that prefix again. IsSpecialCallCode decides whether
 * SpecialCallDisplay compresses a code on its own or after "X", which counts as no previous code.
 */
#include "codeplug/digits.h"

namespace krv {

namespace {

std::string Exchange(std::string_view text, char from1, char to1, char from2, char to2) {
    std::string result(text);
    for (char& c : result)
        c = c == from1 ? to1 : c == from2 ? to2 : c;
    return result;
}

// Repeat compression over text, 1-based positions as the radio's notation counts them. Each
// character from the second on becomes "E" when it equals the character written just before
// it, except at positions 6 and 7 of an 11-character text and from `keepFrom` on.
std::string Compress(std::string_view text, std::size_t keepFrom) {
    if (text.empty())
        return {};
    std::string out(1, text.front());
    for (std::size_t i = 2; i <= text.size(); ++i) {
        const char c = text[i - 1];
        const bool kept = (text.size() == 11 && (i == 6 || i == 7)) || (keepFrom && i >= keepFrom);
        // Compares with the output, not the input: "1111" gives "1", then "E", then "1" (since "E"
        // differs), then "E", i.e. "1E1E".
        out += !kept && c == out[i - 2] ? 'E' : c;
    }
    return out;
}

bool NoPrevious(std::string_view previous) {
    return previous.empty() || previous == "X";
}

} // namespace

std::string DtmfToDisplay(std::string_view stored) {
    return Exchange(stored, 'E', '*', 'F', '#');
}

std::string DtmfToStored(std::string_view shown) {
    return Exchange(shown, '*', 'E', '#', 'F');
}

std::int16_t ByteToChannelNumber(std::uint8_t value) {
    // 0xFF (none) gives 0; 0 gives 1; 254 gives 255.
    return value == 0xFF ? 0 : static_cast<std::int16_t>(value + 1);
}

std::uint8_t ChannelNumberToByte(int number) {
    const int stored = number - 1;
    if (stored < 0)
        return 0xFF;
    // E.g. 1 gives 0, 0 gives 0xFF, 300 gives 0 since 299 exceeds a byte.
    return stored > 255 ? 0 : static_cast<std::uint8_t>(stored);
}

std::string CompressRepeats(std::string_view code) {
    return Compress(code, 0);
}

std::string CompressRepeatsAfter(std::string_view code, std::string_view previous) {
    if (code.empty())
        return {};
    const std::string text =
        NoPrevious(previous) ? std::string(code) : std::string(previous) + std::string(code);
    // Text starting "E1" keeps every character from position 9 on uncompressed.
    std::string out = Compress(text, text.starts_with("E1") ? 9 : 0);
    if (!NoPrevious(previous))
        out.erase(0, previous.size());
    return out;
}

// Needs more than 9 characters. A code ending "SelfID" is special at 11 characters. Otherwise its
// last five must equal the 5-character ownId, raw or repeat-compressed, and it is special at 10
// characters; e.g. ownId "12345" and "9876512345". One character longer also qualifies only when
// its 6th character is A..F.
bool IsSpecialCallCode(std::string_view code, std::string_view ownId) {
    const std::size_t n = code.size();
    if (n <= 9)
        return false;
    std::size_t needsFunctionDigit = 0; // the length at which the 6th character must be A..F
    if (code.ends_with("SelfID")) {
        if (n == 11)
            return true;
        needsFunctionDigit = 12;
    } else {
        if (ownId.size() != 5)
            return false;
        const std::string_view last = code.substr(n - 5);
        // The character just before the last five, used as the previous code when comparing the
        // compressed own ID.
        const std::string_view before = code.substr(n - 6, 1);
        if (last != ownId && last != CompressRepeatsAfter(ownId, "X") &&
            last != CompressRepeatsAfter(ownId, before))
            return false;
        if (n == 10)
            return true;
        needsFunctionDigit = 11;
    }
    return n == needsFunctionDigit && HexDigitValue(code[5]) >= 10;
}

std::string SpecialCallDisplay(std::string_view code, std::string_view ownId) {
    // A special code is compressed alone; any other code is compressed with "X", which counts as
    // no previous code.
    return IsSpecialCallCode(code, ownId) ? CompressRepeats(code) : CompressRepeatsAfter(code, "X");
}

} // namespace krv
