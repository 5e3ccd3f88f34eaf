#pragma once

#include "app/frequency_limits.h"
#include "app/language_texts.h"

#include <array>
#include <cstdint>
#include <string>

namespace krv {

// Positions in OptionFlags, as kept in "Setting.ini".
enum OptionFlag { kFiveToneFlag = 0, kTwoToneFlag = 1, kDtmfFlag = 2, kFourthOptionFlag = 3 };

// Everything the program keeps for the whole run outside the codeplug records: one instance,
// created at start-up and passed to whoever needs it.
struct AppState {
    std::int16_t LanguageIndex = 1;                    // 1 English, 2 Chinese
    std::string LanguageFile = "language/english.ini"; // relative to the program folder
    LanguageTexts texts;                               // the contents of LanguageFile

    std::int16_t ComPortNumber = 0;
    std::string comDevice; // an explicit device path chosen instead of a COM number

    std::string modelText = "KRV660";
    std::string expectedVersion = "V100";
    std::string bandText = "Rx(400 - 489.995 MHz) Tx(400 - 489.995 MHz)";
    std::int16_t BandCode = 49;
    FrequencyLimits limits;

    std::array<std::int16_t, 4> OptionFlags{};
    bool FactoryMode = false;
    bool AutoTestMode = false; // the automatic test export's window is open
    std::string RadioPassword;
    char savedDecimalSeparator = '.';
};

} // namespace krv
