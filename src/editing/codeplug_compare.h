#pragma once

#include "app/language_texts.h"
#include "codeplug/codeplug.h"
#include "codeplug/codeplug_image.h"

#include <string>
#include <vector>

namespace krv {

// One field that differs between two codeplugs, in the words and units a user reads:
// where = "CH 12 RX Frequency", before = "462.56250 MHz", after = "462.57500 MHz". A settings
// field reads as its editor shows it: "Scan: Scan Mode", before = "Off", after = "On".
struct FieldDifference {
    std::string where;
    std::string before;
    std::string after;

    // "CH 12 RX Frequency: 462.56250 MHz → 462.57500 MHz"
    std::string Text() const;
    bool operator==(const FieldDifference&) const = default;
};

// Every field of `after` that differs from `before`, record by record: the channels matched by
// their number, then the settings, the contact book and the embedded information. The editors'
// captions and list entries are taken from `texts`.
std::vector<FieldDifference> CompareCodeplugs(const Codeplug& before, const Codeplug& after,
                                              const LanguageTexts& texts);

// What writing `program` over a radio holding `radioImage` would change: the radio's bytes taken
// only where a write sends them, decoded, compared with the program's data as the write would
// encode it. `program.image` must already hold the encoded records.
std::vector<FieldDifference> CompareWithRadio(const Codeplug& program,
                                              const CodeplugImage& radioImage,
                                              const LanguageTexts& texts);

} // namespace krv
