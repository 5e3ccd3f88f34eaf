/*
 * Converts record texts, one byte per character, to and from UTF-8 text for display.
 */
#include "files/display_text.h"

#include "codeplug/list_helpers.h"

#include <cstdint>

namespace krv {

std::string RecordTextForDisplay(std::string_view bytes) {
    std::string text;
    for (const char c : StripFixedText(bytes)) {
        const auto value = static_cast<std::uint8_t>(c);
        // Bytes of 0x80 and above become two-byte UTF-8; for example, 0xE9 becomes C3 A9.
        if (value < 0x80) {
            text.push_back(c);
        } else {
            text.push_back(static_cast<char>(0xC0 | value >> 6));
            text.push_back(static_cast<char>(0x80 | (value & 0x3F)));
        }
    }
    return text;
}

std::string DisplayTextForRecord(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        // The lead byte gives the sequence length, and 639 shortens a sequence cut off at the end
        // of the text.
        std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        length = std::min(length, text.size() - i);
        if (length == 1) {
            bytes.push_back(text[i]);
        } else if (length == 2 && lead < 0xC4 && lead >= 0xC2) {
            const auto next = static_cast<std::uint8_t>(text[i + 1]);
            bytes.push_back(static_cast<char>((lead & 0x1F) << 6 | (next & 0x3F)));
        } else {
            // Every other multi-byte sequence becomes a single '?', and the whole sequence is
            // skipped.
            bytes.push_back('?');
        }
        i += length;
    }
    return bytes;
}

} // namespace krv
