/*
 * Small text helpers for INI values, language texts and menu captions: trimming, ASCII-only case
 * folding, cutting UTF-8 text by characters, strict integer parsing, placeholder filling,
 * thousands grouping and stripping access keys from captions. All of them work byte by byte; only
 * CutUtf8Characters and the ellipsis check in PlainCaption know about multi-byte characters, and
 * none of them depends on the locale.
 */
#include "app/text_utils.h"

#include <charconv>

namespace krv {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

char LowerAscii(char c) {
    // Only A..Z change, so the bytes of UTF-8 characters pass through untouched and Chinese names
    // compare exactly.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsUtf8Continuation(char c) {
    // A continuation byte has the bits 10xxxxxx; any other byte starts a new character.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = LowerAscii(c);
    return lower;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    }
    return true;
}

std::string_view CutUtf8Characters(std::string_view text, std::size_t count) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsUtf8Continuation(text[i]))
            continue;
        // The cut falls at the first byte of character count+1, so the character before it stays
        // whole: count 1 on "读取" (three bytes each) returns the first three bytes, and count 0
        // gives the empty text.
        if (characters == count)
            return text.substr(0, i);
        ++characters;
    }
    return text;
}

std::optional<long> ParseDecimal(std::string_view text, long low, long high) {
    // from_chars takes no leading plus, so a single one is dropped here; "+-5" keeps its plus and
    // then fails, so a doubled sign is never accepted.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Leading blanks, trailing text, an empty text, a lone "+" and overflow (result_out_of_range)
    // all give nullopt; "12x" stops before the x, so it fails as well.
    if (text.empty() || error != std::errc() || stop != end || value < low || value > high)
        return std::nullopt;
    return value;
}

std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& values) {
    // One pass from the left, so that a value holding "%2" is not filled in turn.
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // When next is not a digit this wraps to a huge value, but it is used only after next has
        // been checked to be 1..9.
        const std::size_t n = static_cast<std::size_t>(next - '1');
        // With values {"3"}, "%1 of %2" becomes "3 of %2", because n for %2 is 1, which is not
        // below the size 1.
        if (text[i] == '%' && next >= '1' && next <= '9' && n < values.size()) {
            filled += values[n];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

std::string GroupedNumber(std::uintmax_t number) {
    const std::string digits = std::to_string(number);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before every digit that has a multiple of three digits after it: 8619 has
        // four digits, so the comma goes before index 1, giving "8,619".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string PlainCaption(std::string_view menuCaption) {
    std::string plain;
    for (std::size_t i = 0; i < menuCaption.size(); ++i) {
        const char c = menuCaption[i];
        if (c != '&') {
            plain += c;
            continue;
        }
        // Any other lone '&' is dropped and the letter after it is kept, so "&Read" gives "Read".
        if (i + 1 < menuCaption.size() && menuCaption[i + 1] == '&') {
            plain += '&'; // "&&" stands for the character itself
            ++i;
        } else if (!plain.empty() && plain.back() == '(' && i + 2 < menuCaption.size() &&
                   menuCaption[i + 2] == ')') {
            plain.pop_back(); // "(&R)" after a caption without the letter: all of it goes
            i += 2;
        }
    }
    // Both the three dots and the single UTF-8 ellipsis character are removed before trimming, so
    // "Open ..." ends up as "Open".
    for (const std::string_view ellipsis : {"...", "\xE2\x80\xA6"})
        if (plain.ends_with(ellipsis))
            plain.resize(plain.size() - ellipsis.size());
    return std::string(TrimBlanks(plain));
}

} // namespace krv
