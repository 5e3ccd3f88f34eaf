/*
 * Implements the out-of-line parts of WrittenBlocks: the error Mark throws for a bad range, a
 * per-block section query, and turning the per-block section sets into the 0/1 marks.
 */
#include "codeplug/change_marks.h"

#include <stdexcept>
#include <string>

namespace krv {

void WrittenBlocks::ThrowOutside(int start, int length) {
    throw std::out_of_range("written range " + std::to_string(start) + "/" +
                            std::to_string(length) + " is outside the memory");
}

bool WrittenBlocks::WrittenBy(int block, CodecSections sections) const {
    // at() throws std::out_of_range for a block outside 0..1023.
    return bySection_.at(static_cast<std::size_t>(block)).Overlaps(sections);
}

ChangeMarks WrittenBlocks::MarksOf(CodecSections sections) const {
    ChangeMarks marks{};
    for (std::size_t block = 0; block < marks.size(); ++block)
        marks[block] = bySection_[block].Overlaps(sections) ? 1 : 0;
    return marks;
}

} // namespace krv
