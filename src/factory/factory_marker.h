#pragma once

#include "app/app_state.h"
#include "files/data_document.h"

#include <filesystem>
#include <string_view>

namespace krv {

// The factory marker file ("TestData.ini" in the program folder) turns on factory mode when its
// first 128 bytes, without trailing blanks and from the first NUL on, are exactly this text.
// A line break after it, or any other case, does not count.
inline constexpr std::string_view kFactoryMarkerText = "KRV660-FACTORY-MODE=1";

// Whether the marker file holds the marker; a missing or unreadable file does not.
bool HasFactoryMarker(const std::filesystem::path& markerFile);

// Once at start-up: clears the tuning bytes and their saved copy and sets FactoryMode from the
// marker file.
void CheckFactoryMarker(const std::filesystem::path& markerFile, AppState& app,
                        DataDocument& document);

} // namespace krv
