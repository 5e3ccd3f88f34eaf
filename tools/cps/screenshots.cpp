/*
 * Writes a PNG of each main-program window in each of two languages into a folder and returns an
 * exit code. Pictures() lists the windows as named factories. SaveScreenshots selects each
 * language in turn and builds each picture through its factory with a Scene that bundles the
 * shared data, paths and a throwaway settings store. It then grabs either the window or the widget
 * the factory reports as shown, and closes both. The channel editor pictures follow, and their
 * failures are added to the count.
 */
#include "screenshots.h"
#include "screenshots_channel_editor.h"

#include "app/language_choice.h"
#include "platform/settings_store.h"
#include "ui/main/frm_about.h"
#include "ui/main/frm_language.h"
#include "ui/main/frm_main.h"
#include "ui/main/frm_splash.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>
#include <memory>

namespace krv {

namespace {

// `index` is handed to SelectLanguage; `suffix` ends the file name.
struct Language {
    std::int16_t index;
    const char* suffix;
};

// Everything one picture needs.
struct Scene {
    ProgramData& data;
    AppState& app;
    const ProgramPaths& paths;
    SettingsStore& settings;
};

using Window = std::unique_ptr<QWidget>;

// The full set of parts is installed and the size fixed, so the main pictures have the same size
// in every language.
std::unique_ptr<frmMain> MainWindow(const Scene& scene) {
    auto window = std::make_unique<frmMain>(scene.app, scene.paths, scene.settings);
    InstallMainWindowParts(*window, scene.data, scene.paths);
    window->resize(1000, 640);
    return window;
}

// A drop-down of the main window's menu bar, opened below its title.
QWidget* OpenMenu(frmMain& window, const char* name) {
    // The menu is found by object name under the menu bar and pops up at the window's top-left
    // corner, mapped to screen coordinates.
    auto* menu = window.menuBar()->findChild<QMenu*>(name);
    menu->popup(window.mapToGlobal(QPoint(0, 0)));
    return menu;
}

struct Picture {
    const char* name;
    // Makes the window to be pictured; `shown` is the widget to grab, when it is not the window.
    std::function<Window(const Scene&, QWidget*& shown)> make;
};

// Built once on first use; each entry gives two files, name_en.png and name_zh.png.
const std::vector<Picture>& Pictures() {
    static const std::vector<Picture> pictures = {
        {"main", [](const Scene& s, QWidget*&) -> Window { return MainWindow(s); }},
        {"main_menu_file",
         [](const Scene& s, QWidget*& shown) -> Window {
             auto window = MainWindow(s);
             // The window is shown before its menu opens, so the drop-down opens over a visible
             // window.
             window->show();
             shown = OpenMenu(*window, "mnuFile");
             return window;
         }},
        {"main_menu_edit",
         [](const Scene& s, QWidget*& shown) -> Window {
             auto window = MainWindow(s);
             window->show();
             shown = OpenMenu(*window, "mnuEdit");
             return window;
         }},
        {"language",
         [](const Scene& s, QWidget*&) -> Window {
             return std::make_unique<FrmLanguage>(s.app, s.paths);
         }},
        {"about",
         [](const Scene& s, QWidget*&) -> Window { return std::make_unique<frmAbout>(s.app); }},
        {"splash",
         [](const Scene& s, QWidget*&) -> Window {
             const auto file = s.paths.SplashPicture(s.app.LanguageIndex);
             return std::make_unique<frmSplash>(QPixmap(QString::fromStdString(file.string())));
         }},
    };
    return pictures;
}

} // namespace

int SaveScreenshots(ProgramData& data, const ProgramPaths& paths, const QString& folder) {
    AppState& app = data.app;
    QTextStream errors(stderr);
    if (!QDir().mkpath(folder)) {
        errors << "cannot create " << folder << "\n";
        return 1;
    }
    // The temporary folder and its settings file are removed when this function returns.
    QTemporaryDir storeFolder; // the pictures must not touch the user's window geometry
    SettingsStore settings = SettingsStore::InFile(storeFolder.filePath("settings.ini"));
    const Scene scene{data, app, paths, settings};
    int failures = 0;
    // Every picture is made once per language, after SelectLanguage has switched the program to
    // it.
    for (const Language language : {Language{1, "en"}, Language{2, "zh"}}) {
        SelectLanguage(app, paths, language.index);
        for (const Picture& picture : Pictures()) {
            QWidget* shown = nullptr;
            // `shown` starts null for each picture; only the menu factories set it.
            Window window = picture.make(scene, shown);
            window->show();
            QApplication::processEvents();
            const QString file =
                QDir(folder).filePath(QString("%1_%2.png").arg(picture.name, language.suffix));
            // For "main_menu_file" in English this writes main_menu_file_en.png holding only the
            // open drop-down.
            if (!(shown ? shown : window.get())->grab().save(file)) {
                errors << "cannot write " << file << "\n";
                ++failures;
            }
            // The drop-down is closed before its window so nothing stays open into the next
            // picture.
            if (shown)
                shown->close();
            window->close();
        }
    }
    failures += SaveChannelEditorScreenshots(app, paths, folder);
    // Any failure, here or in the channel editor set, gives exit code 1.
    return failures == 0 ? 0 : 1;
}

} // namespace krv
