#pragma once

#include "files/data_document.h"

namespace krv {

// A private copy of the program's data to open another file or read a radio into, so that what
// is compared with the program's data never replaces it: the records, the application state
// (band, option flags, password) and the document are copies; messages go where the program's
// go.
struct ScratchData {
    explicit ScratchData(const DataContext& program)
        : codeplug(program.codeplug)
        , app(program.app)
        , document(program.document)
        , messages(program.messages) {}
    ScratchData(const ScratchData&) = delete;
    ScratchData& operator=(const ScratchData&) = delete;

    DataContext Context() { return {codeplug, app, document, messages}; }

    Codeplug codeplug;
    AppState app;
    DataDocument document;
    MessageSink& messages;
};

} // namespace krv
