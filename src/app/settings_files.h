#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace krv {

// "mysetup.ini", section "language": the first-run flag and the serial port choice.
struct MySetup {
    bool IsFirstRun = true;   // missing or not a number counts as a first run
    std::int16_t comPort = 0; // missing, not a number or out of range gives 0 (no port)
    std::string comDevice;    // an explicit serial device path; empty when a number is used
};

// A missing or unreadable file gives the defaults above.
MySetup ReadMySetup(const std::filesystem::path& file);
// Writes the three keys, keeping every other line of the file, and creates the file and its
// folder when missing. comDevice is written only when it is set or the key is already there.
bool WriteMySetup(const std::filesystem::path& file, const MySetup& setup);

// "Setting.ini": the four OptionFlags as signed 16-bit little-endian numbers, 8 bytes in all.
// A missing file or one shorter than 8 bytes gives four zeros; bytes after the eighth are ignored.
std::array<std::int16_t, 4> ReadSettingIni(const std::filesystem::path& file);
// Replaces the file with exactly 8 bytes, creating its folder when missing.
bool WriteSettingIni(const std::filesystem::path& file, const std::array<std::int16_t, 4>& flags);

} // namespace krv
