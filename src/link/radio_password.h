#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace krv {

// The radio keeps its password in bytes 12..15 of the block at 0x0040.
inline constexpr int kPasswordBlockAddress = 0x0040;

// A password as it is compared: cut at its first NUL, trailing blanks removed.
std::string NormalisePassword(std::string_view text);

// The password held in a 16-byte block: its characters up to the first byte 00 or FF (at most
// four), trailing blanks removed.
std::string RadioPasswordOf(std::span<const std::uint8_t> block);

// True when the password in the data frame received for the password block equals the entered
// one, exactly, letter case included. An empty radio password matches an empty entry.
bool PasswordMatches(std::span<const std::uint8_t> reply, std::string_view RadioPassword);

} // namespace krv
