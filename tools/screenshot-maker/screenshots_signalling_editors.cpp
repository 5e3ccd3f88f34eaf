/*
 * Pictures the 2-Tone editor's first two tabs, page 0 and page 1, by choosing the tab index on the
 * tab widget named "tabPages" before the window is shown.
 */
#include "screenshot_pictures.h"

#include "ui/editors/frm_2tone.h"

#include <QTabWidget>

namespace krv {

namespace {

// The 2-Tone editor showing one of its pages.
Picture TwoTonePage(const char* name, int page) {
    return {name, [page](const Scene& s, QWidget*&) -> Window {
                auto dialog = std::make_unique<Frm2Tone>(s.data.app, s.data.codeplug);
                dialog->findChild<QTabWidget*>("tabPages")->setCurrentIndex(page);
                return dialog;
            }};
}

} // namespace

std::vector<Picture> SignallingEditorPictures() {
    return {TwoTonePage("twotone_encode", 0), TwoTonePage("twotone_decode", 1)};
}

} // namespace krv
