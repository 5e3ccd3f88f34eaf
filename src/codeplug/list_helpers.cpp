/*
 * Lookups for the text lists behind drop-down boxes, plus text-to-number, file-name and fixed-text
 * conversions. The list lookups compare whole entries for equality and fall back to the first
 * entry or a caller's index instead of failing, so a stale selection still shows something.
 */
#include "codeplug/list_helpers.h"

#include "codeplug/fixed_text.h"
#include "codeplug/number_text.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace krv {

namespace {

// Guards every index conversion, because a negative int would otherwise wrap to a huge size_t.
bool InRange(const TextList& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

} // namespace

std::string ListTextOf(const TextList& list, std::string_view text) {
    if (list.empty())
        return {};
    const auto found = std::find(list.begin(), list.end(), text);
    return found != list.end() ? *found : list.front();
}

std::string ListTextAt(const TextList& list, int index) {
    if (list.empty())
        return {};
    return InRange(list, index) ? list[static_cast<std::size_t>(index)] : list.front();
}

// The fallback is checked again inside ListTextAt: fallback 5 on a three-entry list is also out of
// range, so entry 0 comes back.
std::string ListTextAtOr(const TextList& list, int index, int fallback) {
    return ListTextAt(list, InRange(list, index) ? index : fallback);
}

int ListIndexOf(const TextList& list, std::string_view text, int fallback) {
    if (list.empty() || text.empty())
        return fallback;
    const auto found = std::find(list.begin(), list.end(), text);
    return found != list.end() ? static_cast<int>(found - list.begin()) : 0;
}

void AddUniqueItem(TextList& list, std::string_view text) {
    if (std::find(list.begin(), list.end(), text) == list.end())
        list.emplace_back(text);
}

int NumberOr(std::string_view text, int fallback) {
    const auto value = NumberValue(text);
    if (!value)
        return fallback;
    // nearbyint follows the current rounding mode, by default half to even, so 2.5 gives 2 and 3.5
    // gives 4. The range check then rejects values such as 3e9 that int cannot hold.
    const double rounded = std::nearbyint(*value);
    if (!(rounded >= INT_MIN && rounded <= INT_MAX))
        return fallback;
    return static_cast<int>(rounded);
}

std::string FileNameOf(std::string_view path) {
    const auto slash = path.find_last_of("\\/");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string StripFixedText(std::string_view text) {
    return std::string(StripFixedTextView(text));
}

} // namespace krv
