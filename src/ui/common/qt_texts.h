#pragma once

#include <cstdint>

namespace krv {

// Makes Qt's own texts (the standard buttons of message boxes, the edit menu of text boxes)
// follow the program's language: LanguageIndex 2 installs Qt's Simplified Chinese translation,
// any other index removes it. Where the system has no such translation Qt's English texts stay.
void FollowLanguageInQtTexts(std::int16_t LanguageIndex);

} // namespace krv
