#pragma once

#include "app/app_state.h"
#include "app/program_paths.h"
#include "app/startup.h"
#include "files/data_document.h"
#include "ui/common/message_box_sink.h"

#include <functional>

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

// The start-up sequence on the program's data: language, settings files, the port check, new
// data whose dealer information carries today's date, the factory marker. `showSplash`, when
// given, runs where the splash window belongs.
void StartProgram(ProgramData& data, const ProgramPaths& paths, LocaleAccess& locale,
                  std::function<void()> showSplash);

// Gives the main window its channel grid and the commands that exist: the file commands, the
// radio commands and the editors.
void InstallMainWindowParts(frmMain& window, ProgramData& data, const ProgramPaths& paths);

} // namespace krv
