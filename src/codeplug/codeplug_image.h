#pragma once

#include "codeplug/change_marks.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace krv {

// The radio's whole configuration memory. The link moves it as 1,024 blocks of 16 bytes.
// The checked accessors throw std::out_of_range for an address outside the memory, so a
// miscomputed address ends the encoder that made it instead of writing somewhere else.
struct CodeplugImage {
    static constexpr std::size_t kSize = 16384;
    static constexpr std::size_t kBlockSize = kMarkedBlockSize;
    static constexpr std::size_t kBlockCount = kMarkedBlockCount;
    static_assert(kBlockSize * kBlockCount == kSize);

    std::array<std::uint8_t, kSize> bytes{};
    // The blocks each section's encoder wrote since the image was last initialised.
    WrittenBlocks written;

    static constexpr bool Contains(int start, int length) {
        return start >= 0 && length >= 0 && start <= static_cast<int>(kSize) - length;
    }

    std::uint8_t At(int address) const { return bytes[CheckedOffset(address, 1)]; }
    void Put(int address, std::uint8_t value) { bytes[CheckedOffset(address, 1)] = value; }

    void Fill(int start, int length, std::uint8_t value) {
        auto range = Range(start, length);
        std::fill(range.begin(), range.end(), value);
    }

    std::span<std::uint8_t> Range(int start, int length) {
        return std::span(bytes).subspan(CheckedOffset(start, length), length);
    }
    std::span<const std::uint8_t> Range(int start, int length) const {
        return std::span(bytes).subspan(CheckedOffset(start, length), length);
    }

private:
    static std::size_t CheckedOffset(int start, int length) {
        if (!Contains(start, length))
            throw std::out_of_range("image range " + std::to_string(start) + "/" +
                                    std::to_string(length) + " is outside the memory");
        return static_cast<std::size_t>(start);
    }
};

// One bit per list entry: entry k lives in byte base + k / 8, bit k % 8 (bit 0 = least
// significant). A set bit means the entry is empty; a fresh image has every bit set.
struct OccupancyBitmap {
    int base = 0;
    int entryCount = 0;

    int ByteAddress(int entry) const { return base + CheckedEntry(entry) / 8; }
    std::uint8_t Mask(int entry) const {
        return static_cast<std::uint8_t>(1u << (CheckedEntry(entry) % 8));
    }

    bool IsEmpty(const CodeplugImage& image, int entry) const {
        return (image.At(ByteAddress(entry)) & Mask(entry)) != 0;
    }
    // Clears the entry's bit; a bit that is already clear stays clear.
    void MarkUsed(CodeplugImage& image, int entry) const {
        image.Put(ByteAddress(entry),
                  static_cast<std::uint8_t>(image.At(ByteAddress(entry)) & ~Mask(entry)));
    }
    void MarkEmpty(CodeplugImage& image, int entry) const {
        image.Put(ByteAddress(entry),
                  static_cast<std::uint8_t>(image.At(ByteAddress(entry)) | Mask(entry)));
    }

private:
    int CheckedEntry(int entry) const {
        if (entry < 0 || entry >= entryCount)
            throw std::out_of_range("bitmap entry " + std::to_string(entry) + " out of range");
        return entry;
    }
};

} // namespace krv
