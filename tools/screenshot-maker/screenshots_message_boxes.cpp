/*
 * Builds message boxes with the program's title, a text made when the picture is made, and chosen
 * buttons and icon. Texts come from the built-in messages, the language file, a channel import
 * question made from a sample CSV, and a data file error made from a sample outcome. The text
 * function takes the app state, so each box follows the language the loop has selected.
 */
#include "screenshot_pictures.h"

#include "app/built_in_messages.h"
#include "editing/channel_import.h"
#include "files/data_file_problem.h"
#include "ui/common/title_width.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace krv {

namespace {

// A message box as the program asks it, with a built-in text or one of the language file's.
Picture BoxPicture(const char* name, std::function<std::string(const AppState&)> text,
                   QMessageBox::StandardButtons buttons, QMessageBox::Icon icon) {
    // Captures name, text, buttons and icon by value because the lambda is called long after
    // BoxPicture returns.
    return {name, [=](const Scene& s, QWidget*&) -> Window {
                auto box = std::make_unique<QMessageBox>(icon, QCoreApplication::applicationName(),
                                                         QString::fromStdString(text(s.data.app)),
                                                         buttons);
                // Called on the new box before it is returned, so it applies before the loop shows
                // it.
                ReserveTitleWidth(*box);
                return box;
            }};
}

// Binds only the entry; the language index is read when the box is made, so each language gets its
// own text.
std::function<std::string(const AppState&)> BuiltIn(BuiltInMessage entry) {
    return [entry](const AppState& app) { return BuiltInMessages(entry, app.LanguageIndex); };
}

// The question before an import that overwrites channels 1 and 2 and refuses two rows.
std::string ImportQuestion(const AppState& app) {
    const std::string text = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,Power,Notes\r\n"
                             "1,HOME,462.562500,,,Tone,88.5,1.0W,\r\n"
                             "2,SITE B,462.587500,,,,,5.0W,\r\n"
                             "3,FAR,520.000000,,,,,5.0W,\r\n"
                             "4,ODD,462.600000,,,Tone,100.5,5.0W,\r\n"
                             "5,RPT,462.650000,+,5.000000,,,5.0W,\r\n";
    // The rows are read against an empty channel table, so nothing from the sample data takes part
    // in the question.
    const ChannelRows rows = ReadChannelRows(text, ',', ChannelTable{}, app);
    // Channels 1 and 2 are passed as the ones the import would overwrite.
    return StoreQuestionText(rows, {1, 2}, app.texts, LanguageKey(6109));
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
        BoxPicture("box_import_channels", ImportQuestion, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::Question),
        BoxPicture(
            "box_file_error",
            [](const AppState& app) {
                // Only the problem and the two file paths are set; the rest of the outcome keeps
                // its default values.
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
