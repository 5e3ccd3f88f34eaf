#pragma once

#include "app/program_paths.h"
#include "platform/settings_store.h"
#include "program_parts.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace krv {

// Everything one picture needs: the program's data with a few sample channels, its folders, a
// settings store of its own and a scratch folder for files a window writes.
struct Scene {
    ProgramData& data;
    const ProgramPaths& paths;
    SettingsStore& settings;
    QString scratchFolder;
};

using Window = std::unique_ptr<QWidget>;

// One picture, saved as "<name>_en.png" and "<name>_zh.png". `make` builds the window in the
// current language; it sets `shown` when the widget to picture is not the window itself (a menu
// of the main window).
struct Picture {
    const char* name;
    std::function<Window(const Scene& scene, QWidget*& shown)> make;
};

// The main window, and the main window with one of its menus open below the menu's title; in
// factory mode with the factory's tree node and menu entries.
Picture MainWindowPicture(const char* picture, bool factoryMode = false);
Picture MenuPicture(const char* picture, const char* menuName, bool factoryMode = false);

// The main window with its menus, the splash, About and language windows.
std::vector<Picture> MainWindowPictures();
// The channel editor: an empty channel, a repeater channel, a locked channel and the VFO.
std::vector<Picture> ChannelEditorPictures();
// Function settings, embedded information, model and band.
std::vector<Picture> FunctionEditorPictures();
// The DTMF settings editor and its special call composer.
std::vector<Picture> DtmfEditorPictures();
// The 2-Tone editor, page by page.
std::vector<Picture> TwoToneEditorPictures();
// The scan, emergency alarm and contact book editors.
std::vector<Picture> ScanBookEditorPictures();
// The 5-Tone editor page by page, its code list being edited and the special call editor.
std::vector<Picture> FiveToneEditorPictures();
// The progress window while reading and writing, the differences window of a verify and of a
// file comparison, the port dialog, the password dialog.
std::vector<Picture> RadioDialogPictures();
// The print selection.
std::vector<Picture> PrintPictures();
// The factory's windows: the main window in factory mode, test data, the automatic test export.
std::vector<Picture> FactoryWindowPictures();
// The message boxes a user meets most.
std::vector<Picture> MessageBoxPictures();

} // namespace krv
