#pragma once

#include "app/app_state.h"

#include <cstdint>
#include <string>

namespace krv {

// The band description of a band code; codes without their own text share the 400 - 470 MHz one.
std::string BandDescription(int code);

// Whether the band table has a description of its own for `code`.
bool IsKnownBand(int code);
// The known codes as ranges: "0-7, 16-23, 32-39, 49-55".
std::string KnownBandCodes();

// Makes `code` the band in memory: its code, description and the limits parsed from it.
void SetBand(AppState& app, std::int16_t code);

} // namespace krv
