#pragma once

#include "app/app_state.h"
#include "app/message_sink.h"
#include "codeplug/codeplug.h"
#include "files/data_record.h"

#include <filesystem>

namespace krv {

// What the program knows about the data in memory beyond the records themselves: where it is
// kept on disk, whether it has a file yet, and the saved copy that tells whether it changed.
struct DataDocument {
    std::filesystem::path filePath = "new.dat";
    bool untitled = true;
    SavedData saved;
    FactoryTestBlock FactoryTestData{};               // the radio's tuning bytes, factory mode
    std::filesystem::path contactBookPath = "new.cb"; // last contact book import or export
    std::filesystem::path LastTestDataPath;
};

// The pieces every data file operation works on together.
struct DataContext {
    Codeplug& codeplug;
    AppState& app;
    DataDocument& document;
    MessageSink& messages;
};

} // namespace krv
