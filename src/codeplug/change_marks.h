#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace krv {

// The encoders' sections, in the order the bulk encode runs them.
enum class CodecSection : std::uint8_t {
    Scan,
    Alert,
    Frequency,
    Option,
    FiveTone,
    TwoTone,
    Dtmf,
    DtmfContactBook
};

// A set of sections, one bit each.
class CodecSections {
public:
    constexpr CodecSections() = default;
    constexpr CodecSections(std::initializer_list<CodecSection> sections) {
        for (const CodecSection section : sections)
            Add(section);
    }

    constexpr void Add(CodecSection section) { bits_ |= Bit(section); }
    constexpr bool Contains(CodecSection section) const { return (bits_ & Bit(section)) != 0; }
    constexpr bool Overlaps(CodecSections other) const { return (bits_ & other.bits_) != 0; }
    constexpr bool operator==(const CodecSections&) const = default;

private:
    static constexpr std::uint8_t Bit(CodecSection section) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(section));
    }

    std::uint8_t bits_ = 0;
};

// One mark per 16-byte image block, 1 = written, as the production station reads them.
inline constexpr int kMarkedBlockSize = 16;
inline constexpr int kMarkedBlockCount = 1024;
using ChangeMarks = std::array<std::uint8_t, kMarkedBlockCount>;

// Which sections' encoders wrote each 16-byte block of the image. Each encoder marks the ranges
// of its section as the production station expects them (whole settings blocks, list entries in
// use), whether or not every byte of them changed.
class WrittenBlocks {
public:
    // Marks blocks start / 16 .. (start + length - 1) / 16 as written by `section`. A range
    // reaching outside the memory throws std::out_of_range and marks nothing; an empty range
    // marks nothing. Inline: the encoders mark every list entry they write.
    void Mark(CodecSection section, int start, int length) {
        constexpr int kMemorySize = kMarkedBlockSize * kMarkedBlockCount;
        if (start < 0 || length < 0 || start > kMemorySize - length)
            ThrowOutside(start, length);
        if (length == 0)
            return;
        const int last = (start + length - 1) / kMarkedBlockSize;
        for (int block = start / kMarkedBlockSize; block <= last; ++block)
            bySection_[static_cast<std::size_t>(block)].Add(section);
    }

    bool WrittenBy(int block, CodecSections sections) const;
    // 1 for every block that one of `sections` wrote.
    ChangeMarks MarksOf(CodecSections sections) const;

    void Clear() { bySection_.fill({}); }

private:
    [[noreturn]] static void ThrowOutside(int start, int length);

    std::array<CodecSections, kMarkedBlockCount> bySection_{};
};

} // namespace krv
