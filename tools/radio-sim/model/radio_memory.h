#pragma once

#include "codeplug/codeplug_image.h"

#include <filesystem>
#include <string>

namespace krv::sim {

// A radio whose configuration has been cleared: the fill pattern of an empty codeplug, with
// factory tuning values in 0x0000..0x000F.
CodeplugImage BlankMemory();

// A cleared radio with a few UHF channels (names, tones, one repeater pair), a VFO frequency,
// a power-on message and the dealer information filled in.
CodeplugImage DemoMemory();

// Puts up to four characters into the password bytes 0x004C..0x004F, the rest 00.
void StoreRadioPassword(CodeplugImage& memory, const std::string& password);

// Loads a memory file of exactly 16,384 bytes. On failure returns the reason and leaves
// `memory` untouched.
std::string LoadMemoryFile(const std::filesystem::path& file, CodeplugImage& memory);

// Replaces the memory file in one step; false when it cannot be written.
bool SaveMemoryFile(const std::filesystem::path& file, const CodeplugImage& memory);

} // namespace krv::sim
