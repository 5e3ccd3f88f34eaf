/*
 * Pictures function settings, the embedded information editor over the sample dealer block, and
 * the model window, which reads from the program's init folder.
 */
#include "screenshot_pictures.h"

#include "ui/editors/frm_emg.h"
#include "ui/editors/frm_model.h"
#include "ui/editors/frm_option.h"

namespace krv {

std::vector<Picture> FunctionEditorPictures() {
    return {
        {"option",
         [](const Scene& s, QWidget*&) -> Window {
             return std::make_unique<FrmOption>(s.data.app, s.data.codeplug);
         }},
        {"embedded",
         [](const Scene& s, QWidget*&) -> Window {
             return std::make_unique<FrmEMG>(s.data.app, s.data.codeplug.embedded);
         }},
        {"model",
         [](const Scene& s, QWidget*&) -> Window {
             // Takes the whole context and the init folder path, not the codeplug alone.
             return std::make_unique<FrmModel>(s.data.context, s.paths.InitFolder());
         }},
    };
}

} // namespace krv
