/*
 * Maps band codes to the 32 list positions and back. For example, position 10 ⇄ code 18, since 2 ×
 * 10 − 2 = 18 and 8 × 1 + 2 = 10.
 */
#include "editing/band_list.h"

#include "files/band_profiles.h"

namespace krv {

TextList BandList() {
    TextList list;
    for (int position = 0; position < kBandListSize; ++position)
        list.push_back(BandDescription(BandListCode(position)));
    return list;
}

int BandListPosition(int code) {
    return 8 * (code / 16) + code % 16;
}

int BandListCode(int position) {
    return 2 * position - position % 8;
}

} // namespace krv
