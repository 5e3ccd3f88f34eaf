/*
 * Adds the factory pictures: the main window and two of its menus in factory mode, the test data
 * window filled from a fixed tuning block, and the automatic test window.
 */
#include "screenshot_pictures.h"

#include "ui/factory/frm_auto_test.h"
#include "ui/factory/frm_test_data.h"

namespace krv {

namespace {

// Tuning bytes as a tuned radio might carry them.
constexpr FactoryTestBlock kSampleTuning{0x00, 0x01, 0x80, 0xD2, 0xB4, 0x78, 0x3C, 0x5A,
                                         0x48, 0x2D, 0x64, 0x20, 0x1E, 0x50, 0x9A, 0xFF};

} // namespace

std::vector<Picture> FactoryWindowPictures() {
    return {
        MainWindowPicture("factory_main", true),
        MenuPicture("factory_menu_edit", "mnuEdit", true),
        MenuPicture("factory_menu_help", "MnuHelp", true),
        {"test_data",
         [](const Scene& s, QWidget*&) -> Window {
             // Written into the document before the window is built so the window reads it; it
             // stays there for every later picture.
             s.data.document.FactoryTestData = kSampleTuning;
             return std::make_unique<FrmTestData>(s.data.context);
         }},
        {"auto_test",
         [](const Scene& s, QWidget*&) -> Window {
             return std::make_unique<Frm_AutoTest>(s.data.app, s.data.codeplug, s.data.messages);
         }},
    };
}

} // namespace krv
