#pragma once

#include "files/data_document.h"

#include <filesystem>

namespace krv {

// The VFO channel of new data: receive frequency in the middle of the band, every tone off.
ChannelRecord DefaultVfoRecord(const AppState& app);

// Initial data files in the program's "Init" folder: one per band code, and the one whose
// settings any band may take.
std::filesystem::path BandInitialDataFile(const std::filesystem::path& initFolder,
                                          std::int16_t bandCode);
std::filesystem::path SharedInitialDataFile(const std::filesystem::path& initFolder);

// Makes every record new for the current band: the untitled "new.dat", the defaults, the VFO
// channel alone, then the band's initial data file with its channels or, failing that, the
// shared one's settings. The saved copy equals the result. The link's kill, stun and progress
// flags are the caller's to clear.
void NewData(const DataContext& context, const std::filesystem::path& initFolder);

} // namespace krv
