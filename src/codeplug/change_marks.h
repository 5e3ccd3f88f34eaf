#pragma once

#include "codeplug/codec_env.h"
#include "codeplug/codeplug_image.h"

#include <array>
#include <cstdint>
#include <set>

namespace krv {

// The automatic test's record of which 16-byte image blocks the selected sections wrote:
// one mark per block, 1 = written.
class ChangeMarks : public AutoTestRecorder {
public:
    using Marks = std::array<std::uint8_t, CodeplugImage::kBlockCount>;

    ChangeMarks() = default;
    explicit ChangeMarks(std::set<CodecSection> selected)
        : selected_(std::move(selected)) {}

    void Select(CodecSection section, bool on = true);
    bool SectionSelected(CodecSection section) const override;

    // Marks blocks start / 16 .. (start + length - 1) / 16. A range reaching outside the image
    // throws std::out_of_range and marks nothing; an empty range marks nothing.
    void MarkWrittenRange(int start, int length) override;

    // Removes every mark. A recorder that keeps more (the channel sheet) clears that too.
    virtual void Clear();

    bool IsMarked(int block) const { return marks_.at(static_cast<std::size_t>(block)) != 0; }
    const Marks& marks() const { return marks_; }

private:
    std::set<CodecSection> selected_;
    Marks marks_{};
};

} // namespace krv
