#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace krv {

// The list and number operations every dialog uses for its drop-down lists and text boxes.
using TextList = std::vector<std::string>;

// The entry equal to text; the first entry when none is; "" for an empty list.
std::string ListTextOf(const TextList& list, std::string_view text);
// Entry index; the first entry when index is out of range; "" for an empty list.
std::string ListTextAt(const TextList& list, int index);
// Entry index; entry fallback when index is out of range (and ListTextAt(fallback) when that
// is out of range too).
std::string ListTextAtOr(const TextList& list, int index, int fallback);
// The position of the entry equal to text; 0 when none is; fallback for an empty list or text.
int ListIndexOf(const TextList& list, std::string_view text, int fallback);
// Appends text unless an equal entry exists.
void AddUniqueItem(TextList& list, std::string_view text);

// The integer a numeric text holds (a decimal value rounds half to even); fallback for an
// empty, non-numeric or out-of-range text.
int NumberOr(std::string_view text, int fallback);

// The file name of a path: what follows its last "\" or "/" (the whole path when it has none).
std::string FileNameOf(std::string_view path);

// A fixed-length text field as the codecs encode it (StripFixedTextView), as a text of its own.
std::string StripFixedText(std::string_view text);

} // namespace krv
