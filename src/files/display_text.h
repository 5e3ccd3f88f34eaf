#pragma once

#include <string>
#include <string_view>

namespace krv {

// Record texts are kept as the single bytes the data files and the radio hold. This is the one
// place they turn into text for the screen, the printer and the command line: the significant
// part (up to trailing blanks and the first NUL) with each byte as the character of the same
// number (ISO 8859-1), in UTF-8.
std::string RecordTextForDisplay(std::string_view bytes);

// The reverse for typed text: UTF-8 to one byte per character; a character above 255 becomes
// "?".
std::string DisplayTextForRecord(std::string_view text);

} // namespace krv
