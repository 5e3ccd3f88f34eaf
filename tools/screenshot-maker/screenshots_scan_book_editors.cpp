/*
 * Pictures the scan editor over the scan settings and the channel table, the emergency alarm
 * editor over the codeplug, and the contact book editor with the document's contact book path and
 * the program's message sink.
 */
#include "screenshot_pictures.h"
#include "ui/editors/frm_alert.h"
#include "ui/editors/frm_commu_book.h"
#include "ui/editors/frm_scan.h"

namespace krv {

std::vector<Picture> ScanBookEditorPictures() {
    return {
        {"scan",
         [](const Scene& s, QWidget*&) -> Window {
             return std::make_unique<FrmScan>(s.data.app, s.data.codeplug.settings.scan,
                                              s.data.codeplug.channels);
         }},
        {"alert",
         [](const Scene& s, QWidget*&) -> Window {
             return std::make_unique<FrmAlert>(s.data.app, s.data.codeplug);
         }},
        {"contact_book",
         [](const Scene& s, QWidget*&) -> Window {
             // Besides the book itself, this editor takes the document's contact book path and the
             // message sink.
             return std::make_unique<FrmCommuBook>(s.data.app, s.data.codeplug.contactBook,
                                                   s.data.document.contactBookPath,
                                                   s.data.messages);
         }},
    };
}

} // namespace krv
