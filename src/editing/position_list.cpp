/*
 * Decimal numbers first to last inclusive; empty when first exceeds last.
 */
#include "editing/position_list.h"

#include <string>

namespace krv {

TextList NumberItems(int first, int last) {
    TextList list;
    for (int k = first; k <= last; ++k)
        list.push_back(std::to_string(k));
    return list;
}

} // namespace krv
