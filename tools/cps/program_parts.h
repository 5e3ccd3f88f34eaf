#pragma once

#include "app/app_state.h"
#include "app/program_paths.h"
#include "files/data_document.h"
#include "ui/common/message_box_sink.h"

namespace krv {

class frmMain;

// Everything the program holds for the whole run: the application state, the records and the
// document they belong to, and where the core's messages are shown.
struct ProgramData {
    AppState app;
    Codeplug codeplug;
    DataDocument document;
    MessageBoxSink messages;
    DataContext context{codeplug, app, document, messages};
};

// Gives the main window its channel grid and the commands that exist: the file commands and the
// channel commands.
void InstallMainWindowParts(frmMain& window, ProgramData& data, const ProgramPaths& paths);

} // namespace krv
