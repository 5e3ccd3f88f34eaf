#pragma once

#include "program_parts.h"

namespace krv {

// Fills the data with what a user sees after reading a typical radio: a few channels (channel 5
// with locked frequencies, a repeater on channel 10, the VFO) and the dealer information, all
// saved.
void PutSampleData(ProgramData& data);

} // namespace krv
