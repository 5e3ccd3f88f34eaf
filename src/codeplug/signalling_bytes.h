#pragma once

#include "codeplug/codeplug_image.h"
#include "codeplug/fixed_text.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace krv {

// Digit and name rules the DTMF, 2-Tone and 5-Tone sections share.

// t padded on the right with `filler` to at least `count` characters, then cut to `count`.
std::string PadOrCut(std::string_view t, std::size_t count, char filler);

// Hexadecimal digits packed two per byte, the first in the high nibble; an odd count gets
// `filler` as its last nibble. At most `capacity` digits fit in the field: more throw
// EncodeError before anything is written, as does a character that is not a hexadecimal digit.
void PutPackedDigits(CodeplugImage& image, int start, std::string_view digits, std::size_t capacity,
                     char filler);
// `count` digits read back from packed bytes, upper-case.
std::string GetPackedDigits(const CodeplugImage& image, int start, std::size_t count);

// Hexadecimal digits one per byte, each byte holding the digit's value.
void PutDigitBytes(CodeplugImage& image, int start, std::string_view digits);
// The bytes as hexadecimal numbers without leading zeros, joined ("1", "E", "1F").
std::string GetDigitBytes(const CodeplugImage& image, int start, std::size_t count);

// A 2-Tone or 5-Tone name: seven character codes padded with blanks, or seven 0x00 bytes for
// an empty name.
inline constexpr int kToneNameLength = 7;
void PutToneName(CodeplugImage& image, int start, const FixedText<kToneNameLength>& name);
// The characters of the seven name bytes, stopping before the first 0x00 or 0xFF; a view into
// the image.
std::string_view GetToneName(const CodeplugImage& image, int start);

} // namespace krv
