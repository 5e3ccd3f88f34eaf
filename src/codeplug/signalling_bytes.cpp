#include "codeplug/signalling_bytes.h"

#include "codeplug/codec_env.h"
#include "codeplug/digits.h"
#include "codeplug/image_fields.h"
#include "codeplug/list_helpers.h"

namespace krv {

std::string PadOrCut(std::string_view t, std::size_t count, char filler) {
    std::string text(t.substr(0, count));
    text.resize(count, filler);
    return text;
}

void PutPackedDigits(CodeplugImage& image, int start, std::string_view digits, std::size_t capacity,
                     char filler) {
    if (digits.size() > capacity)
        throw EncodeError(std::to_string(digits.size()) + " digits do not fit in a field of " +
                          std::to_string(capacity));
    std::string padded(digits);
    if (padded.size() % 2 != 0)
        padded += filler;
    for (char c : padded) {
        if (HexDigitValue(c) < 0)
            throw EncodeError("\"" + std::string(digits) + "\" is not hexadecimal");
    }
    PutHexPairs(image, start, static_cast<int>(padded.size() / 2), padded);
}

std::string GetPackedDigits(const CodeplugImage& image, int start, std::size_t count) {
    return GetHexPairs(image, start, static_cast<int>((count + 1) / 2)).substr(0, count);
}

void PutDigitBytes(CodeplugImage& image, int start, std::string_view digits) {
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const int value = HexDigitValue(digits[i]);
        if (value < 0)
            throw EncodeError("\"" + std::string(digits) + "\" is not hexadecimal");
        image.Put(start + static_cast<int>(i), static_cast<std::uint8_t>(value));
    }
}

std::string GetDigitBytes(const CodeplugImage& image, int start, std::size_t count) {
    std::string digits;
    for (const std::uint8_t byte : image.Range(start, static_cast<int>(count))) {
        const std::string hex = ByteToHex(byte);
        digits += hex[0] == '0' ? hex.substr(1) : hex;
    }
    return digits;
}

void PutToneName(CodeplugImage& image, int start, const FixedText<kToneNameLength>& name) {
    const std::string text = StripFixedText(name.Raw());
    PutText(image, start, kToneNameLength, text, text.empty() ? 0x00 : 0x20);
}

std::string GetToneName(const CodeplugImage& image, int start) {
    return GetText(image, start, kToneNameLength, {0x00, 0xFF});
}

} // namespace krv
