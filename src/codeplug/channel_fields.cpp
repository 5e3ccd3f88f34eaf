/*
 * Converts channel frequencies and code digits between record text and image bytes. Frequencies
 * are stored as four BCD bytes holding eight digits. The ninth digit is dropped on write and
 * restored from the eighth on read.
 */
#include "codeplug/channel_fields.h"

#include "codeplug/digits.h"
#include "codeplug/image_fields.h"
#include "codeplug/signalling_bytes.h"

#include <algorithm>
#include <array>

namespace krv {

namespace {

constexpr int kBcdBytes = 4;

} // namespace

void PutBcdFrequency(CodeplugImage& image, int address, std::string_view digits,
                     std::string_view whenEmpty) {
    const std::string_view source = digits.empty() ? whenEmpty : digits;
    // The buffer starts as eight '0's and copy takes at most eight characters, so "1234" becomes
    // "12340000" and a nine-digit text loses its last digit.
    std::array<char, 2 * kBcdBytes> text;
    text.fill('0');
    source.copy(text.data(), text.size());
    PutHexPairs(image, address, kBcdBytes, std::string_view(text.data(), text.size()));
}

char AppendedDigit(char lastStoredDigit) {
    switch (lastStoredDigit) {
    case '2':
    case '7':
        return '5';
    case '3':
        return '3';
    case '6':
        return '6';
    default:
        return '0';
    }
}

std::optional<std::string> GetBcdFrequency(const CodeplugImage& image, int address) {
    const std::string digits = GetHexPairs(image, address, kBcdBytes);
    // Any non-decimal pair, such as an erased FF byte, makes the whole frequency absent; otherwise
    // "44600612" ends in '2' and reads back as "446006125".
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return digits + AppendedDigit(digits.back());
}

std::string GetCodeDigits(const CodeplugImage& image, int address, int length) {
    std::string code;
    for (const std::uint8_t digit : image.Range(address, length))
        code += digit > 15 ? '0' : HexDigitChar(digit);
    return code;
}

} // namespace krv
