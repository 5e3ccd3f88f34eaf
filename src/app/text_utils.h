#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace krv {

// Removes spaces and tabs at both ends, as the INI reader does with every name and value.
std::string_view TrimBlanks(std::string_view text);

// Lower-case copy for ASCII letters; section and key names compare without regard to case.
std::string AsciiLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// The first `count` characters of a UTF-8 text, never splitting a multi-byte character.
std::string_view CutUtf8Characters(std::string_view text, std::size_t count);

// A whole decimal integer, optionally signed, with nothing else; nullopt for anything else or a
// value outside [low, high].
std::optional<long> ParseDecimal(std::string_view text, long low, long high);

// The text with "%1", "%2", ... replaced by the values in order; a placeholder without a value
// stays as it is.
std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& values);

// A menu caption as a tooltip or window title shows it: without its access key ("&Read" ->
// "Read", "读取(&R)" -> "读取", "&&" -> "&") and without the "..." that marks a menu entry
// opening a window.
std::string PlainCaption(std::string_view menuCaption);

// A count with its thousands grouped: 8619 -> "8,619".
std::string GroupedNumber(std::uintmax_t number);

} // namespace krv
