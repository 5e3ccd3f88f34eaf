/*
 * Builds the main window for tests on fresh data in language 1, with its settings kept in a given
 * file. It tears the window down again before the data it shows.
 */
#include "program_window.h"

#include "app/language_choice.h"
#include "files/new_data.h"
#include "files/saved_copy.h"

namespace krv::test {

// Close runs first, so calling Make a second time drops the old window before the data it was
// built on.
void ProgramWindow::Make(const ProgramPaths& paths, const QString& settingsFile, bool factoryMode) {
    Close();
    data = std::make_unique<ProgramData>();
    data->app.FactoryMode = factoryMode;
    SelectLanguage(data->app, paths, 1);
    NewData(data->context, paths.InitFolder());
    TakeSavedCopy(data->context);
    settings = std::make_unique<SettingsStore>(SettingsStore::InFile(settingsFile));
    window = std::make_unique<frmMain>(data->app, paths, *settings);
    InstallMainWindowParts(*window, *data, paths);
}

void ProgramWindow::Close() {
    window.reset();
    data.reset();
}

} // namespace krv::test
