#include "screenshot_pictures.h"

#include "ui/main/frm_about.h"
#include "ui/main/frm_language.h"
#include "ui/main/frm_main.h"
#include "ui/main/frm_splash.h"

#include <QMenu>
#include <QMenuBar>

namespace krv {

namespace {

std::unique_ptr<frmMain> MainWindow(const Scene& scene) {
    auto window = std::make_unique<frmMain>(scene.data.app, scene.paths, scene.settings);
    InstallMainWindowParts(*window, scene.data, scene.paths);
    window->resize(1000, 640);
    return window;
}

// The main window with one drop-down of its menu bar open below the menu's title.
Picture MenuPicture(const char* picture, const char* menuName) {
    return {picture, [menuName](const Scene& scene, QWidget*& shown) -> Window {
                auto window = MainWindow(scene);
                window->show();
                auto* menu = window->menuBar()->findChild<QMenu*>(menuName);
                const QRect title = window->menuBar()->actionGeometry(menu->menuAction());
                menu->popup(window->menuBar()->mapToGlobal(title.bottomLeft()));
                shown = menu;
                return window;
            }};
}

} // namespace

std::vector<Picture> MainWindowPictures() {
    return {
        {"main", [](const Scene& s, QWidget*&) -> Window { return MainWindow(s); }},
        MenuPicture("main_menu_file", "mnuFile"),
        MenuPicture("main_menu_model", "MnuModel"),
        MenuPicture("main_menu_channel", "MnuCHEdit"),
        MenuPicture("main_menu_edit", "mnuEdit"),
        MenuPicture("main_menu_set", "MnuSet"),
        MenuPicture("main_menu_program", "mnuPro"),
        MenuPicture("main_menu_view", "MnuView"),
        MenuPicture("main_menu_help", "MnuHelp"),
        {"language",
         [](const Scene& s, QWidget*&) -> Window {
             return std::make_unique<FrmLanguage>(s.data.app, s.paths);
         }},
        {"about",
         [](const Scene& s, QWidget*&) -> Window {
             return std::make_unique<frmAbout>(s.data.app);
         }},
        {"splash",
         [](const Scene& s, QWidget*&) -> Window {
             const auto file = s.paths.SplashPicture(s.data.app.LanguageIndex);
             return std::make_unique<frmSplash>(QPixmap(QString::fromStdString(file.string())));
         }},
    };
}

} // namespace krv
