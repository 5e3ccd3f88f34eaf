#pragma once

#include "codeplug/codeplug_image.h"

#include <optional>
#include <string>
#include <string_view>

namespace krv {

// A channel keeps its frequencies as four BCD bytes, eight digits in units of 100 Hz, most
// significant pair first; the records hold nine digits in units of 10 Hz.
inline constexpr std::string_view kNoBcdFrequency = "FFFFFFFF";

// Writes the first eight characters of `digits` as four hexadecimal pairs (decimal digits give
// BCD); an empty text is replaced by `whenEmpty`, a short one padded with "0" on the right.
void PutBcdFrequency(CodeplugImage& image, int address, std::string_view digits,
                     std::string_view whenEmpty);

// The ninth digit the radio drops, restored from the eighth: the 6.25, 8.33 and 12.5 kHz
// channel grids end in ...25, ...33, ...66, ...75 and ...50 (2 -> 5, 3 -> 3, 6 -> 6, 7 -> 5,
// anything else -> 0).
char AppendedDigit(char lastStoredDigit);

// The nine-digit frequency of four BCD bytes; nothing when they are not all decimal digits
// (0xFF bytes: no frequency).
std::optional<std::string> GetBcdFrequency(const CodeplugImage& image, int address);

// A code kept one hexadecimal digit value per byte, as `length` digits; a byte above 15 reads as
// "0".
std::string GetCodeDigits(const CodeplugImage& image, int address, int length);

} // namespace krv
