#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace krv {

// The power-on message as the function settings show it, one character to a box.
inline constexpr std::size_t kPowerOnMessageLength = 7;
using PowerOnMessageBoxes = std::array<std::string, kPowerOnMessageLength>;

// The boxes of a stored message (StripFixedText, padded with blanks); a blank shows as an empty
// box.
PowerOnMessageBoxes MessageBoxesOf(std::string_view stored);
// The message the boxes store: each box's character, a blank for an empty box.
std::string MessageOfBoxes(const PowerOnMessageBoxes& boxes);

// The power-on password as stored: a password shorter than six characters is followed by one
// NUL, up to which the radio reads it.
std::string StoredPowerOnPassword(std::string typed);

} // namespace krv
