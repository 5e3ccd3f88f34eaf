/*
 * Reads the factory marker file and resets the tuning data at start-up.
 */
#include "factory/factory_marker.h"

#include "codeplug/list_helpers.h"
#include "files/file_bytes.h"

namespace krv {

bool HasFactoryMarker(const std::filesystem::path& markerFile) {
    const auto bytes = ReadFileBytes(markerFile, 128);
    return bytes && StripFixedText(*bytes) == kFactoryMarkerText;
}

void CheckFactoryMarker(const std::filesystem::path& markerFile, AppState& app,
                        DataDocument& document) {
    // The tuning bytes and their saved copy are cleared whether or not the marker is found.
    document.FactoryTestData = {};
    document.saved.testData = {};
    app.FactoryMode = HasFactoryMarker(markerFile);
}

} // namespace krv
