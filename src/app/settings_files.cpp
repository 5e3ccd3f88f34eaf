/*
 * Reads and writes the two settings files: "mysetup.ini" through IniFile, so its other lines
 * survive a rewrite, and "Setting.ini" as eight raw bytes handed to WriteFileAtomically. Each
 * writer creates the file's folder first, so a per-user settings folder appears on the first
 * write. Each reader falls back to defaults when its file is missing or cannot be read.
 */
#include "app/settings_files.h"

#include "app/atomic_file.h"
#include "app/ini_file.h"
#include "app/text_utils.h"

#include <climits>
#include <fstream>
#include <system_error>

namespace krv {

namespace {

constexpr const char* kSection = "language";
constexpr const char* kIsFirstRun = "IsFirstRun";
constexpr const char* kComPort = "comPort";
constexpr const char* kComDevice = "comDevice";

constexpr std::size_t kSettingIniSize = 8;

bool CreateFolderFor(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    return !error;
}

} // namespace

MySetup ReadMySetup(const std::filesystem::path& file) {
    MySetup setup;
    IniFile ini;
    if (!ini.Load(file))
        return setup;
    const auto firstRun =
        ParseDecimal(ini.Value(kSection, kIsFirstRun).value_or(""), LONG_MIN, LONG_MAX);
    // A missing or non-numeric value (nullopt) counts as a first run, and so does any number other
    // than 0, negative ones included.
    setup.IsFirstRun = !firstRun || *firstRun != 0;
    // A value outside 0..INT16_MAX, such as -3 or 40000, gives 0 here, so the cast never wraps.
    setup.comPort = static_cast<std::int16_t>(
        ParseDecimal(ini.Value(kSection, kComPort).value_or(""), 0, INT16_MAX).value_or(0));
    setup.comDevice = ini.Value(kSection, kComDevice).value_or("");
    return setup;
}

bool WriteMySetup(const std::filesystem::path& file, const MySetup& setup) {
    IniFile ini;
    std::error_code error;
    // A missing file starts empty; one that exists but cannot be read is not overwritten.
    if (!ini.Load(file) && std::filesystem::exists(file, error))
        return false;
    ini.Set(kSection, kIsFirstRun, setup.IsFirstRun ? "1" : "0");
    ini.Set(kSection, kComPort, std::to_string(setup.comPort));
    // Value returns an optional, so a comDevice key that exists but is empty still counts and is
    // overwritten; an absent key stays absent while the device is empty.
    if (!setup.comDevice.empty() || ini.Value(kSection, kComDevice))
        ini.Set(kSection, kComDevice, setup.comDevice);
    return CreateFolderFor(file) && ini.Save(file);
}

std::array<std::int16_t, 4> ReadSettingIni(const std::filesystem::path& file) {
    std::array<std::int16_t, 4> flags{};
    std::ifstream in(file, std::ios::binary);
    unsigned char bytes[kSettingIniSize];
    // A file shorter than eight bytes fails the whole read and leaves all four flags zero; no flag
    // is ever half filled.
    if (!in.read(reinterpret_cast<char*>(bytes), kSettingIniSize))
        return flags;
    for (std::size_t i = 0; i < flags.size(); ++i)
        flags[i] = static_cast<std::int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    return flags;
}

bool WriteSettingIni(const std::filesystem::path& file, const std::array<std::int16_t, 4>& flags) {
    std::string bytes;
    for (const std::int16_t flag : flags) {
        // Going through unsigned makes the shift well defined for negative flags: -1 becomes
        // 0xFFFF and is written as FF FF, which ReadSettingIni turns back into -1.
        const auto value = static_cast<std::uint16_t>(flag);
        bytes += static_cast<char>(value & 0xFF);
        bytes += static_cast<char>(value >> 8);
    }
    return CreateFolderFor(file) && WriteFileAtomically(file, bytes);
}

} // namespace krv
