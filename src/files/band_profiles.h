#pragma once

#include "app/app_state.h"

#include <cstdint>
#include <string>

namespace krv {

// The band description of a band code; codes without their own text share the 400 - 470 MHz one.
std::string BandDescription(int code);

// Makes `code` the band in memory: its code, description and the limits parsed from it.
void SetBand(AppState& app, std::int16_t code);

} // namespace krv
