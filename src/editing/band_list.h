#pragma once

#include "codeplug/list_helpers.h"

namespace krv {

// The band list of the model and embedded information windows: 32 entries, the descriptions of
// the band codes 0..7, 16..23, 32..39 and 48..55 in this order.
inline constexpr int kBandListSize = 32;
TextList BandList();

// Position of a band code in the list: 8 x (code div 16) + (code mod 16). Codes whose low four
// bits are 8 or more land on the next group's positions; codes from 56 on land past the end.
int BandListPosition(int code);
// Band code of a list position: 16 x (position div 8) + (position mod 8).
int BandListCode(int position);

} // namespace krv
