/*
 * Builds the default 2-Tone code list, resets both tone records, and maps a requested code number
 * to one that is in use.
 */
#include "codeplug/tone_settings.h"

namespace krv {

std::array<TwoToneCode, kTwoToneCodeCount> TwoToneSettings::DefaultTwoToneCodes() {
    std::array<TwoToneCode, kTwoToneCodeCount> codes{};
    TwoToneCode& first = codes[0];
    first.EmptyFlag = 0;
    first.Tone1Divider.SetValue(14920); // 321.7 Hz
    first.Tone2Divider.SetValue(5172);  // 928.1 Hz
    first.Tone1.SetValue(3217);
    first.Tone2.SetValue(9281);
    return codes;
}

void ResetTwoToneSettings(TwoToneSettings& settings) {
    settings = TwoToneSettings{};
}

void ResetFiveToneSettings(FiveToneSettings& settings, std::uint8_t& fiveToneExtra) {
    settings = FiveToneSettings{};
    fiveToneExtra = kDefaultFiveToneExtra;
}

namespace {

template <class Codes> int ValidCode(const Codes& codes, int n) {
    // Example: n 40 on a 32-entry list, with codes 0 to 2 empty and code 3 in use, returns 3. When
    // every code is empty the result is 0, even though code 0 is empty too.
    if (n >= 0 && n < static_cast<int>(codes.size()) && codes[n].EmptyFlag == 0)
        return n;
    for (std::size_t k = 0; k < codes.size(); ++k) {
        if (codes[k].EmptyFlag == 0)
            return static_cast<int>(k);
    }
    return 0;
}

} // namespace

int ValidTwoToneCode(const TwoToneSettings& settings, int n) {
    return ValidCode(settings.Codes, n);
}

int ValidFiveToneCode(const FiveToneSettings& settings, int n) {
    return ValidCode(settings.Codes, n);
}

} // namespace krv
