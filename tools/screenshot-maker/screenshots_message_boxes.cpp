#include "screenshot_pictures.h"

#include "app/built_in_messages.h"
#include "files/data_file_problem.h"
#include "ui/common/title_width.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace krv {

namespace {

// A message box as the program asks it, with a built-in text or one of the language file's.
Picture BoxPicture(const char* name, std::function<std::string(const AppState&)> text,
                   QMessageBox::StandardButtons buttons, QMessageBox::Icon icon) {
    return {name, [=](const Scene& s, QWidget*&) -> Window {
                auto box = std::make_unique<QMessageBox>(icon, QCoreApplication::applicationName(),
                                                         QString::fromStdString(text(s.data.app)),
                                                         buttons);
                ReserveTitleWidth(*box);
                return box;
            }};
}

std::function<std::string(const AppState&)> BuiltIn(BuiltInMessage entry) {
    return [entry](const AppState& app) { return BuiltInMessages(entry, app.LanguageIndex); };
}

} // namespace

std::vector<Picture> MessageBoxPictures() {
    constexpr auto kOkCancel = QMessageBox::Ok | QMessageBox::Cancel;
    return {
        BoxPicture("box_read", BuiltIn(BuiltInMessage::ReadConfirmation), kOkCancel,
                   QMessageBox::Question),
        BoxPicture("box_write", BuiltIn(BuiltInMessage::WriteConfirmation), kOkCancel,
                   QMessageBox::Question),
        BoxPicture(
            "box_save_first",
            [](const AppState& app) { return app.texts.GetLanguageText("MSG", "9001"); },
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Warning),
        BoxPicture("box_new_data", BuiltIn(BuiltInMessage::NewData), kOkCancel,
                   QMessageBox::Warning),
        BoxPicture(
            "box_file_error",
            [](const AppState& app) {
                DataFileOutcome missing;
                missing.problem = DataFileProblem::kChannelFileMissing;
                missing.file = "/home/user/radio.dat";
                missing.companion = "/home/user/radio.fre";
                return DataFileErrorText(missing, app);
            },
            QMessageBox::Ok, QMessageBox::Information),
    };
}

} // namespace krv
