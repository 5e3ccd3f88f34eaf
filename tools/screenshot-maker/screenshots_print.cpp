#include "screenshot_pictures.h"

#include "print/frm_print_list.h"

#include <QCheckBox>

namespace krv {

std::vector<Picture> PrintPictures() {
    return {
        {"print_list",
         [](const Scene& s, QWidget*&) -> Window {
             auto window = std::make_unique<FrmPrintList>(s.data.app, s.data.codeplug,
                                                          s.data.document.filePath);
             // The channels and the function settings ticked, as a user would.
             for (const char* box : {"chkPrintItem0", "chkPrintItem3"})
                 window->findChild<QCheckBox*>(box)->setChecked(true);
             return window;
         }},
    };
}

} // namespace krv
