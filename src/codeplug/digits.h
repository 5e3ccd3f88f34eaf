#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace krv {

// DTMF codes are stored with "E" for "*" and "F" for "#"; the editors show "*" and "#".
std::string DtmfToDisplay(std::string_view stored);
std::string DtmfToStored(std::string_view shown);

// One hexadecimal digit at a time, as the codecs pack digits into the image: a lookup for each
// direction, since the codecs convert thousands of digits per image (whole numbers in texts go
// through std::from_chars and std::to_chars).

// The upper-case hexadecimal digit of a value 0..15.
inline char HexDigitChar(unsigned value) {
    return "0123456789ABCDEF"[value & 0xF];
}
// Every character's value as a hexadecimal digit (either case), -1 for the others.
inline constexpr std::array<std::int8_t, 256> kHexDigitValues = [] {
    std::array<std::int8_t, 256> values{};
    values.fill(-1);
    for (int v = 0; v < 16; ++v) {
        values[static_cast<unsigned char>("0123456789ABCDEF"[v])] = static_cast<std::int8_t>(v);
        values[static_cast<unsigned char>("0123456789abcdef"[v])] = static_cast<std::int8_t>(v);
    }
    return values;
}();
// The value of one hexadecimal digit, or -1.
inline int HexDigitValue(char c) {
    return kHexDigitValues[static_cast<unsigned char>(c)];
}

// A channel-number byte holds the number minus 1; 0xFF means none (number 0).
std::int16_t ByteToChannelNumber(std::uint8_t value);
// 0 (none) and anything below -> 0xFF; numbers above 256 -> 0.
std::uint8_t ChannelNumberToByte(int number);

// 5-Tone repeat notation: a digit equal to the one written just before it becomes "E".
// In an 11-character code the 6th and 7th characters are never replaced.
std::string CompressRepeats(std::string_view code);
// The same for a code sent after `previous` (one digit; "X" or "" for none): the first digit
// is compared with previous. A code starting "E1" keeps its characters from the 9th on.
std::string CompressRepeatsAfter(std::string_view code, std::string_view previous);
// A special call: more than 9 characters, ending in "SelfID" or in the radio's own 5-digit
// ID (plain or compressed), with a function digit A..F as 6th character where the length
// calls for one.
bool IsSpecialCallCode(std::string_view code, std::string_view ownId);
// How the 5-Tone editors show a code.
std::string SpecialCallDisplay(std::string_view code, std::string_view ownId);

} // namespace krv
