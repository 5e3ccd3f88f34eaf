#pragma once

#include <QString>

#include <cstdint>

namespace krv {

// The texts the printout carries itself in both languages.
enum class PrintText {
    PageTitle,
    ModelLabel,
    FrequencyLabel,
    FileNameLabel,
    SelectAllButton,
    ClearAllButton,
    SetButton,
    OkButton,
    CancelButton,
    NothingSelected, // OK without a section ticked
};

// The text for LanguageIndex 2 (Chinese); any other index gives the English text.
QString PrintTextOf(PrintText entry, std::int16_t LanguageIndex);

} // namespace krv
