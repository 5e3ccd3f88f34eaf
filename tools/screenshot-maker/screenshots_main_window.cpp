/*
 * Builds the main window for each picture and, for menu pictures, opens one menu of its bar under
 * that menu's title and hands the menu back as the widget to grab. Factory mode is switched on
 * only while a window is built. One picture first records two undo steps so the Edit menu shows
 * both undo and redo. The language, About and splash windows are plain constructions over the
 * program's state.
 */
#include "screenshot_pictures.h"

#include "ui/main/frm_about.h"
#include "ui/main/frm_language.h"
#include "ui/main/frm_main.h"
#include "ui/main/frm_splash.h"
#include "ui/main/record_history.h"

#include <QMenu>
#include <QMenuBar>

namespace krv {

namespace {

// Builds a main window with its installed parts, in factory mode or not, at a fixed size.
std::unique_ptr<frmMain> MainWindow(const Scene& scene, bool factoryMode = false) {
    // The marker is looked for once at start-up; the window takes its tree node and menu
    // entries from it while it is built.
    const bool programMode = scene.data.app.FactoryMode;
    scene.data.app.FactoryMode = factoryMode;
    auto window = std::make_unique<frmMain>(scene.data.app, scene.paths, scene.settings);
    InstallMainWindowParts(*window, scene.data, scene.paths);
    // Restores the program's own flag at once, so later pictures and other windows see the mode
    // they started with.
    scene.data.app.FactoryMode = programMode;
    // A fixed size keeps every main window picture the same size in both languages.
    window->resize(1000, 640);
    return window;
}

} // namespace

Picture MenuPicture(const char* picture, const char* menuName, bool factoryMode) {
    return {picture, [menuName, factoryMode](const Scene& scene, QWidget*& shown) -> Window {
                auto window = MainWindow(scene, factoryMode);
                // Shown first so the menu bar has real geometry; otherwise the title rectangle and
                // mapToGlobal would not give the right place for the popup.
                window->show();
                auto* menu = window->menuBar()->findChild<QMenu*>(menuName);
                const QRect title = window->menuBar()->actionGeometry(menu->menuAction());
                menu->popup(window->menuBar()->mapToGlobal(title.bottomLeft()));
                // The popup menu is a separate window, so it is the one grabbed rather than the
                // main window.
                shown = menu;
                return window;
            }};
}

// The Edit menu with a step to undo and one to redo: two changes of a byte no window shows,
// named as a channel edit and the scan editor would name theirs, the second one undone. The byte
// is put back when the window goes.
Picture EditMenuWithStepsPicture() {
    return {"main_menu_edit_undo", [](const Scene& scene, QWidget*& shown) -> Window {
                auto window = MainWindow(scene);
                auto* history = window->findChild<RecordHistory*>();
                std::uint8_t& byte = scene.data.codeplug.reserved[0];
                const std::uint8_t kept = byte;
                // Each step wraps one increment in Begin and End: starting from k the byte reaches
                // k+2, and the Undo below takes back the second step, leaving one step to undo and
                // one to redo.
                for (const StepName& step :
                     {ChannelEditStepName(12), CommandStepName(MainCommand::Scan, {})}) {
                    history->Begin();
                    ++byte;
                    history->End(step);
                }
                history->Undo();
                // The byte lives in the shared codeplug, which outlives the window, so capturing
                // it by reference stays valid until the window is destroyed.
                QObject::connect(window.get(), &QObject::destroyed, [&byte, kept] { byte = kept; });
                window->show();
                auto* menu = window->menuBar()->findChild<QMenu*>("mnuEdit");
                const QRect title = window->menuBar()->actionGeometry(menu->menuAction());
                menu->popup(window->menuBar()->mapToGlobal(title.bottomLeft()));
                shown = menu;
                return window;
            }};
}

Picture MainWindowPicture(const char* picture, bool factoryMode) {
    return {picture, [factoryMode](const Scene& s, QWidget*&) -> Window {
                return MainWindow(s, factoryMode);
            }};
}

std::vector<Picture> MainWindowPictures() {
    return {
        MainWindowPicture("main"),
        MenuPicture("main_menu_file", "mnuFile"),
        MenuPicture("main_menu_model", "MnuModel"),
        MenuPicture("main_menu_channel", "MnuCHEdit"),
        MenuPicture("main_menu_edit", "mnuEdit"),
        EditMenuWithStepsPicture(),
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
             // The splash picture is looked up by the current language index, so the two languages
             // get their own splash files.
             const auto file = s.paths.SplashPicture(s.data.app.LanguageIndex);
             return std::make_unique<frmSplash>(QPixmap(QString::fromStdString(file.string())));
         }},
    };
}

} // namespace krv
