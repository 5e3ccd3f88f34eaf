#pragma once

#include "codeplug/codeplug_image.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace krv {

// Helpers the section codecs share to read and write record fields in the image. The writers
// throw EncodeError for a value the radio's byte cannot hold.

[[noreturn]] void ThrowNotAByte(int address, int value);
// One record value as an unsigned byte; a value outside 0..255 cannot be encoded.
inline void PutByte(CodeplugImage& image, int address, int value) {
    if (value < 0 || value > 255)
        ThrowNotAByte(address, value);
    image.Put(address, static_cast<std::uint8_t>(value));
}

// A bit-packed byte: each field's value times 2^shift, summed; `width` bits when decoding.
template <class Record, class Value> struct PackedField {
    Value Record::*field;
    int shift;
    int width;
};

template <class Record, class Fields> int PackedSum(const Record& record, const Fields& fields) {
    int sum = 0;
    for (const auto& f : fields)
        sum += static_cast<int>(record.*(f.field)) * (1 << f.shift);
    return sum;
}

template <class Record, class Fields>
void UnpackByte(std::uint8_t byte, Record& record, const Fields& fields) {
    for (const auto& f : fields) {
        using Value = std::remove_cvref_t<decltype(record.*(f.field))>;
        record.*(f.field) = static_cast<Value>((byte >> f.shift) & ((1 << f.width) - 1));
    }
}

// Consecutive bytes written as hexadecimal pairs of a text: byte k := characters 2k+1, 2k+2
// ("0462" -> 04 62). A missing or non-hexadecimal character cannot be encoded.
void PutHexPairs(CodeplugImage& image, int address, int count, std::string_view text);
// The bytes as upper-case hexadecimal pairs, joined ("04 62" -> "0462").
std::string GetHexPairs(const CodeplugImage& image, int address, int count);

// Character codes of the text, then `pad` up to `length` bytes; a longer text is cut.
void PutText(CodeplugImage& image, int address, int length, std::string_view text,
             std::uint8_t pad);
// The characters of the range up to the first of the stop bytes; a view into the image.
std::string_view GetText(const CodeplugImage& image, int address, int length,
                         std::initializer_list<std::uint8_t> stops);

} // namespace krv
