/*
 * Builds a test rig around the real main window: shipped language texts, fresh data in a temporary
 * folder, and the file and radio commands installed over that data. Every file dialog and question
 * box is swapped for a scripted answer that tests can count, inspect and steer through the rig's
 * public fields. Two free helpers sit alongside it: one makes simulator launch options without
 * line pacing, and one schedules an action for when a progress window's bar reaches a given value.
 */
#include "radio_rig.h"

#include "app/language_choice.h"
#include "files/new_data.h"
#include "ui_fixture.h"

#include <QMetaObject>
#include <QProgressBar>

#include <memory>

namespace krv::test {

// ShippedApp is Rig's base, so it is built before any of Rig's members and the language is already
// selected when the window member is constructed.
ShippedApp::ShippedApp(std::int16_t language)
    : paths(ShippedProgramFolder()) {
    SelectLanguage(app, paths, language);
}

// Members are built in declaration order, so `folder` exists before `settings` places its file
// there and before `window` is made from `settings`.
Rig::Rig()
    : ShippedApp(1)
    , settings(SettingsStore::InFile(folder.filePath("settings.ini")))
    , window(app, paths, settings) {
    // Fills the codeplug from the Init folder before any command is installed, so the commands
    // start out over new data.
    NewData(Context(), InitFolder());
    QObject::connect(&window, &frmMain::GridRefillRequested, [this] { ++refills; });
    window.SetChannelGrid(new QWidget);
    files = InstallFileCommands(window, Context(), InitFolder());
    // Opening always answers as if the box was cancelled. Saving counts each call in `saves` and
    // always writes to saved.dat in the rig's folder.
    files->SetFileDialogs({
        .openFile = [](QWidget*, const QString&, const QString&) { return std::nullopt; },
        .saveFile =
            [this](QWidget*, const QString&, const QString&) {
                ++saves;
                return std::optional<std::filesystem::path>(
                    folder.filePath("saved.dat").toStdString());
            },
    });
    // The radio commands get the file commands and the MySetup path, so they must be installed
    // after `files` exists.
    commands = InstallRadioCommands(window, Context(), *files, MySetup());
    QObject::connect(commands, &RadioCommands::EmbeddedMessageRead, [this] {
        ++embeddedShown;
        // `embeddedShown` is counted before the hook runs, so it counts every read whether or not
        // a hook is set.
        if (onEmbeddedRead)
            onEmbeddedRead();
    });
    // Each question is recorded and passed to `onAsk`, then answered with the front of `answers`.
    // Once that queue is empty, it answers Ok, then Yes, then Cancel, whichever the box offers
    // first. Example: a Yes|No box with an empty queue gets Yes.
    const QuestionBox answer = [this](QWidget*, const QString& text,
                                      QMessageBox::StandardButtons buttons, QMessageBox::Icon) {
        asked.push_back(text);
        if (onAsk)
            onAsk(text);
        if (!answers.empty()) {
            const Button answer = answers.front();
            answers.pop_front();
            return answer;
        }
        for (const Button button : {QMessageBox::Ok, QMessageBox::Yes})
            if (buttons.testFlag(button))
                return button;
        return QMessageBox::Cancel;
    };
    // Both installers share one box, so `asked` and `answers` follow the order in which the
    // questions come, across both.
    files->SetQuestionBox(answer);
    commands->SetQuestionBox(answer);
    // Cleared last so that refills asked for while the rig was being put together are not counted.
    refills = 0;
}

std::filesystem::path Rig::MySetup() const {
    return folder.filePath("language/mysetup.ini").toStdString();
}

std::filesystem::path Rig::InitFolder() const {
    return folder.filePath("Init").toStdString();
}

// Puts the baud option first and keeps any given arguments after it: {"--demo"} becomes {"--baud",
// "0", "--demo"}.
SimLaunch Unpaced(Bytes memory, std::vector<std::string> args) {
    args.insert(args.begin(), {"--baud", "0"});
    return {args, std::move(memory), false};
}

// Finds the bar by its object name. The shared `done` flag makes the action run once, even if the
// value keeps rising past `percent`. The queued call runs the action from the event loop after the
// valueChanged handler has returned. Using the window as the connection context drops the handler
// when the window is destroyed.
void AtPercent(FrmProgress& window, int percent, std::function<void(FrmProgress&)> action) {
    auto* bar = window.findChild<QProgressBar*>("ProgressBar1");
    auto done = std::make_shared<bool>(false);
    QObject::connect(bar, &QProgressBar::valueChanged, &window,
                     [&window, percent, action, done](int value) {
                         if (value < percent || *done)
                             return;
                         *done = true;
                         QMetaObject::invokeMethod(
                             &window, [&window, action] { action(window); }, Qt::QueuedConnection);
                     });
}

} // namespace krv::test
