/*
 * Implements the byte-level writers and readers the section codecs share: hexadecimal digit pairs,
 * padded texts and texts ending at a stop byte, each placed at an image address. Every function
 * works on the byte span that image.Range gives for the address and count, and the writers report
 * a value they cannot encode by throwing EncodeError.
 */
#include "codeplug/image_fields.h"

#include "codeplug/digits.h"
#include "codeplug/encode_error.h"

#include <algorithm>

namespace krv {

void ThrowNotAByte(int address, int value) {
    throw EncodeError("value " + std::to_string(value) + " for address " + std::to_string(address) +
                      " does not fit in a byte");
}

void PutHexPairs(CodeplugImage& image, int address, int count, std::string_view text) {
    // A negative count needs no digits. The length is checked before any byte is written.
    if (text.size() < 2 * static_cast<std::size_t>(std::max(count, 0)))
        throw EncodeError("\"" + std::string(text) + "\" has too few hexadecimal digits");
    auto bytes = image.Range(address, count);
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        const int high = HexDigitValue(text[2 * k]);
        const int low = HexDigitValue(text[2 * k + 1]);
        // The bytes of earlier pairs are already in the image when this throws.
        if (high < 0 || low < 0)
            throw EncodeError("\"" + std::string(text) + "\" is not hexadecimal");
        bytes[k] = static_cast<std::uint8_t>(high * 16 + low);
    }
}

std::string GetHexPairs(const CodeplugImage& image, int address, int count) {
    const auto bytes = image.Range(address, count);
    std::string text(2 * bytes.size(), '0');
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        // High nibble first; HexDigitChar keeps only the low four bits, so 0x4F gives "4F".
        text[2 * k] = HexDigitChar(bytes[k] >> 4);
        text[2 * k + 1] = HexDigitChar(bytes[k]);
    }
    return text;
}

void PutText(CodeplugImage& image, int address, int length, std::string_view text,
             std::uint8_t pad) {
    auto range = image.Range(address, length);
    const auto kept = std::min<std::size_t>(text.size(), range.size());
    std::transform(text.begin(), text.begin() + kept, range.begin(),
                   [](char c) { return static_cast<std::uint8_t>(c); });
    // The pad fills the rest: "AB" in 4 bytes with pad 0xFF gives 41 42 FF FF.
    std::fill(range.begin() + kept, range.end(), pad);
}

std::string_view GetText(const CodeplugImage& image, int address, int length,
                         std::initializer_list<std::uint8_t> stops) {
    const auto range = image.Range(address, length);
    // With no stop byte the text is the whole range; the view points into the image's own bytes.
    const auto end = std::find_first_of(range.begin(), range.end(), stops.begin(), stops.end());
    return {reinterpret_cast<const char*>(range.data()),
            static_cast<std::size_t>(end - range.begin())};
}

} // namespace krv
