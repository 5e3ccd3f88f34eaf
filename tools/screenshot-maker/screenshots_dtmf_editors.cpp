/*
 * Pictures the DTMF settings editor by itself, and again with its special call composer opened
 * over it as a child window.
 */
#include "screenshot_pictures.h"

#include "ui/editors/frm_dtmf.h"
#include "ui/editors/frm_dtmf_special.h"

namespace krv {

std::vector<Picture> DtmfEditorPictures() {
    return {
        {"dtmf",
         [](const Scene& s, QWidget*&) -> Window {
             return std::make_unique<FrmDTMF>(s.data.app, s.data.codeplug.settings.dtmf);
         }},
        {"dtmf_special",
         [](const Scene& s, QWidget*& shown) -> Window {
             auto editor = std::make_unique<FrmDTMF>(s.data.app, s.data.codeplug.settings.dtmf);
             shown = new FrmDTMFSpecial(*editor, s.data.app); // the editor owns it
             // Shown here because the loop only shows the returned editor, while the composer is
             // the widget that gets grabbed.
             shown->show();
             return editor;
         }},
    };
}

} // namespace krv
