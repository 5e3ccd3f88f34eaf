#include "screenshot_pictures.h"

#include "ui/main/frm_com_set.h"
#include "ui/main/frm_pass_word.h"
#include "ui/main/frm_progress.h"

#include <QDir>

namespace krv {

namespace {

Picture ProgressPicture(const char* name, LinkOperation operation) {
    return {name, [operation](const Scene& s, QWidget*&) -> Window {
                auto window = std::make_unique<FrmProgress>(s.data.app, operation);
                window->SetProgressValue(42);
                return window;
            }};
}

} // namespace

std::vector<Picture> RadioDialogPictures() {
    return {
        ProgressPicture("progress_read", LinkOperation::Read),
        ProgressPicture("progress_write", LinkOperation::Write),
        {"com_set",
         [](const Scene& s, QWidget*&) -> Window {
             const QString mySetup = QDir(s.scratchFolder).filePath("mysetup.ini");
             return std::make_unique<FrmComSet>(s.data.app, mySetup.toStdString(), [] {
                 return std::vector<SerialDeviceInfo>{
                     {"/dev/ttyS0", ""},
                     {"/dev/ttyUSB0", "USB2.0-Serial (QinHeng Electronics, 1a86:7523)"}};
             });
         }},
        {"password",
         [](const Scene& s, QWidget*&) -> Window {
             return std::make_unique<FrmPassWord>(s.data.app, "1234");
         }},
    };
}

} // namespace krv
