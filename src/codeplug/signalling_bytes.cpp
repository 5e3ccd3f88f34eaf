/*
 * Writes digit strings and tone names into the codeplug image for the signalling sections, and
 * reads them back. Packed fields hold two digits per byte and are read with GetPackedDigits.
 * Digit-byte fields hold one digit per byte and are read with GetDigitBytes. Both writers throw
 * EncodeError on a character that is not hexadecimal.
 */
#include "codeplug/signalling_bytes.h"

#include "codeplug/digits.h"
#include "codeplug/encode_error.h"
#include "codeplug/image_fields.h"
#include "codeplug/list_helpers.h"

namespace krv {

std::string PadOrCut(std::string_view t, std::size_t count, char filler) {
    std::string text(count, filler);
    // copy takes at most count characters, so a longer t is cut and a shorter one leaves filler
    // behind it.
    t.copy(text.data(), count);
    return text;
}

void PutPackedDigits(CodeplugImage& image, int start, std::string_view digits, std::size_t capacity,
                     char filler) {
    if (digits.size() > capacity)
        throw EncodeError(std::to_string(digits.size()) + " digits do not fit in a field of " +
                          std::to_string(capacity));
    // Digit i, the filler after the last one.
    const auto nibble = [&](std::size_t i) {
        return HexDigitValue(i < digits.size() ? digits[i] : filler);
    };
    const std::size_t byteCount = (digits.size() + 1) / 2;
    // Every nibble, including the filler of an odd count, is checked before the first write.
    // Example: "123" with filler 'F' fills two bytes, 0x12 and 0x3F, while an empty text writes
    // nothing.
    for (std::size_t i = 0; i < 2 * byteCount; ++i) {
        if (nibble(i) < 0)
            throw EncodeError("\"" + std::string(digits) + "\" is not hexadecimal");
    }
    auto bytes = image.Range(start, static_cast<int>(byteCount));
    for (std::size_t k = 0; k < byteCount; ++k)
        bytes[k] = static_cast<std::uint8_t>(nibble(2 * k) * 16 + nibble(2 * k + 1));
}

std::string GetPackedDigits(const CodeplugImage& image, int start, std::size_t count) {
    std::string digits = GetHexPairs(image, start, static_cast<int>((count + 1) / 2));
    // Drops the filler nibble of an odd count: 3 digits read 2 bytes as four characters and keep
    // the first three.
    digits.resize(count);
    return digits;
}

void PutDigitBytes(CodeplugImage& image, int start, std::string_view digits) {
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const int value = HexDigitValue(digits[i]);
        // When this throws, the bytes for the digits before the bad character have already been
        // written.
        if (value < 0)
            throw EncodeError("\"" + std::string(digits) + "\" is not hexadecimal");
        image.Put(start + static_cast<int>(i), static_cast<std::uint8_t>(value));
    }
}

std::string GetDigitBytes(const CodeplugImage& image, int start, std::size_t count) {
    std::string digits;
    digits.reserve(count);
    for (const std::uint8_t byte : image.Range(start, static_cast<int>(count))) {
        // A byte above 0xF yields two characters, so the result can be longer than count.
        if (byte > 0xF) // no leading zero
            digits += HexDigitChar(byte >> 4);
        digits += HexDigitChar(byte);
    }
    return digits;
}

void PutToneName(CodeplugImage& image, int start, const FixedText<kToneNameLength>& name) {
    const std::string_view text = name.StrippedView();
    PutText(image, start, kToneNameLength, text, text.empty() ? 0x00 : 0x20);
}

std::string_view GetToneName(const CodeplugImage& image, int start) {
    return GetText(image, start, kToneNameLength, {0x00, 0xFF});
}

} // namespace krv
