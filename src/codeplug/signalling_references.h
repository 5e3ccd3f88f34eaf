#pragma once

#include "codeplug/codeplug.h"

namespace krv {

// After the 2-Tone or 5-Tone code list changed: every 2-Tone channel gets ValidTwoToneCode of
// its code number and every 5-Tone channel ValidFiveToneCode of its own, so no channel points
// at an empty code. The caller refreshes the channel list.
void RepairSignallingReferences(Codeplug& codeplug);

} // namespace krv
