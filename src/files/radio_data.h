#pragma once

#include "files/data_document.h"

#include <cstdint>
#include <string>

namespace krv {

// After a complete read from the radio, with codeplug.image holding its memory: the radio's band
// becomes the band in memory (its code, its own description text and the limits parsed from it,
// or those of the code's standard description when the text gives none), the image is decoded
// into the records, and the data becomes the untitled "new.dat" with its saved copy taken. The
// image itself stays as the radio sent it.
void TakeOverRadioData(const DataContext& context, std::int16_t bandCode,
                       const std::string& bandText);

} // namespace krv
