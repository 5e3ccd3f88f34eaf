#include "codeplug/change_marks.h"

#include <string>

namespace krv {

void ChangeMarks::Select(CodecSection section, bool on) {
    if (on)
        selected_.insert(section);
    else
        selected_.erase(section);
}

bool ChangeMarks::SectionSelected(CodecSection section) const {
    return selected_.contains(section);
}

void ChangeMarks::MarkWrittenRange(int start, int length) {
    if (!CodeplugImage::Contains(start, length))
        throw std::out_of_range("written range " + std::to_string(start) + "/" +
                                std::to_string(length) + " is outside the memory");
    if (length == 0)
        return;
    const int blockSize = static_cast<int>(CodeplugImage::kBlockSize);
    for (int block = start / blockSize; block <= (start + length - 1) / blockSize; ++block)
        marks_[static_cast<std::size_t>(block)] = 1;
}

void ChangeMarks::Clear() {
    marks_.fill(0);
}

} // namespace krv
