#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace krv {

// The radio's whole configuration memory. The link moves it as 1,024 blocks of 16 bytes.
struct CodeplugImage {
    static constexpr std::size_t kSize = 16384;
    static constexpr std::size_t kBlockSize = 16;
    static constexpr std::size_t kBlockCount = kSize / kBlockSize;

    std::array<std::uint8_t, kSize> bytes{};
};

} // namespace krv
