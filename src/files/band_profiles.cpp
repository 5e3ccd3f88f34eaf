/*
 * Maps the radio's band codes to the receive and transmit ranges they allow. kBandProfiles holds
 * code ranges with their description texts. IsKnownBand and BandDescription search it, and
 * KnownBandCodes prints the codes as merged ranges. SetBand stores a code in AppState, along with
 * its text and the frequency limits parsed from that text.
 */
#include "files/band_profiles.h"

#include "codeplug/frequency.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace krv {

namespace {

struct BandProfile {
    int firstCode;
    int lastCode;
    std::string_view description;
};

// Entries are in rising code order. KnownBandCodes relies on that order to merge neighbours, and
// BandDescription takes the first range that holds a code.
constexpr std::array<BandProfile, 27> kBandProfiles{{
    {0, 0, "Rx(26 - 45.9950 MHz) Tx(26 - 45.9950 MHz)"},
    {1, 1, "Rx(66 - 87.9950 MHz) Tx(66 - 87.9950 MHz)"},
    {2, 2, "Rx(136 - 173.99750 MHz) Tx(144 - 145.99750 MHz)"},
    {3, 3, "Rx(136 - 173.99750 MHz) Tx(136 - 173.99750 MHz)"},
    {4, 4, "Rx(144 - 145.99750 MHz) Tx(144 - 145.99750 MHz)"},
    {5, 5, "Rx(136 - 173.99750 MHz) Tx(144 - 147.99750 MHz)"},
    {6, 6, "Rx(144 - 147.99750 MHz) Tx(144 - 147.99750 MHz)"},
    {7, 7, "Rx(136 - 173.99750 MHz) Tx(136 - 173.99750 MHz)"},
    {16, 16, "Rx(245 - 245.9875 MHz) Tx(245 - 245.9875 MHz)"},
    {17, 17, "Rx(220 - 259.9950 MHz) Tx(220 - 259.9950 MHz)"},
    {18, 18, "Rx(200 - 229.9950 MHz) Tx(200 - 229.9950 MHz)"},
    {19, 19, "Rx(230 - 249.9950 MHz) Tx(230 - 249.9950 MHz)"},
    {20, 20, "Rx(200 - 299.9950 MHz) Tx(200 - 299.9950 MHz)"},
    {21, 21, "Rx(220 - 279.9950 MHz) Tx(220 - 279.9950 MHz)"},
    {22, 22, "Rx(216 - 279.9950 MHz) Tx(222 - 224.9950 MHz)"},
    {23, 23, "Rx(216 - 279.9950 MHz) Tx(220 - 259.9950 MHz)"},
    {32, 32, "Rx(340 - 399.9950 MHz) Tx(340 - 399.9950 MHz)"},
    {33, 33, "Rx(300 - 349.9950 MHz) Tx(300 - 349.9950 MHz)"},
    {34, 34, "Rx(350 - 389.9950 MHz) Tx(350 - 389.9950 MHz)"},
    {35, 39, "Rx(300 - 399.9950 MHz) Tx(300 - 399.9950 MHz)"},
    {49, 49, "Rx(400 - 489.995 MHz) Tx(400 - 489.995 MHz)"},
    {50, 50, "Rx(430 - 439.9950 MHz) Tx(430 - 439.9950 MHz)"},
    {51, 51, "Rx(420 - 449.9950 MHz) Tx(420 - 449.9950 MHz)"},
    {52, 52, "Rx(350 - 511.9950 MHz) Tx(400 - 489.9950 MHz)"},
    {53, 53, "Rx(440 - 511.9950 MHz) Tx(440 - 511.9950 MHz)"},
    {54, 54, "Rx(410 - 429.9950 MHz) Tx(410 - 429.9950 MHz)"},
    {55, 55, "Rx(400 - 429.9950 MHz) Tx(400 - 429.9950 MHz)"},
}};

// This is the description for any code the table lacks, such as 8 or 40.
constexpr std::string_view kOtherBand = "Rx(400 - 469.9950 MHz) Tx(400 - 469.9950 MHz)";

} // namespace

bool IsKnownBand(int code) {
    return std::any_of(kBandProfiles.begin(), kBandProfiles.end(), [code](const BandProfile& p) {
        return code >= p.firstCode && code <= p.lastCode;
    });
}

std::string KnownBandCodes() {
    std::string text;
    for (std::size_t i = 0; i < kBandProfiles.size();) {
        const int first = kBandProfiles[i].firstCode;
        int last = kBandProfiles[i].lastCode;
        // An entry whose first code directly follows the previous last code is merged into the
        // run. So 32, 33, 34 and 35-39 become "32-39", and the whole table prints "0-7, 16-23,
        // 32-39, 49-55".
        for (++i; i < kBandProfiles.size() && kBandProfiles[i].firstCode == last + 1; ++i)
            last = kBandProfiles[i].lastCode;
        text += (text.empty() ? "" : ", ") + std::to_string(first);
        if (last != first)
            text += "-" + std::to_string(last);
    }
    return text;
}

std::string BandDescription(int code) {
    for (const BandProfile& profile : kBandProfiles) {
        if (code >= profile.firstCode && code <= profile.lastCode)
            return std::string(profile.description);
    }
    // For example, code 37 falls in 35-39 and gets the 300-399.9950 MHz text.
    return std::string(kOtherBand);
}

void SetBand(AppState& app, std::int16_t code) {
    app.BandCode = code;
    // The code is stored even when the table lacks it; its text is then kOtherBand.
    app.bandText = BandDescription(code);
    // Every description of the table parses; the limits stay as they were should one not.
    if (const auto limits = BandLimitsFromText(app.bandText))
        app.limits = *limits;
}

} // namespace krv
