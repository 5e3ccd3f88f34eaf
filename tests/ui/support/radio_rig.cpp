#include "radio_rig.h"

#include "app/language_choice.h"
#include "files/new_data.h"
#include "ui_fixture.h"

namespace krv::test {

ShippedApp::ShippedApp(std::int16_t language)
    : paths(ShippedProgramFolder()) {
    SelectLanguage(app, paths, language);
}

Rig::Rig()
    : ShippedApp(1)
    , settings(SettingsStore::InFile(folder.filePath("settings.ini")))
    , window(app, paths, settings) {
    NewData(Context(), InitFolder());
    window.SetChannelGrid(new QWidget, [this] { ++refills; });
    commands = InstallRadioCommands(
        window, Context(), MySetup(), [this] { return modified; },
        [this] {
            ++saves;
            return true;
        },
        [this] {
            ++embeddedShown;
            if (onEmbeddedRead)
                onEmbeddedRead();
        });
    commands->SetQuestionBox([this](QWidget*, const QString& text,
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
    });
    refills = 0;
}

std::filesystem::path Rig::MySetup() const {
    return folder.filePath("language/mysetup.ini").toStdString();
}

std::filesystem::path Rig::InitFolder() const {
    return folder.filePath("Init").toStdString();
}

SimLaunch Unpaced(Bytes memory, std::vector<std::string> args) {
    args.insert(args.begin(), {"--baud", "0"});
    return {args, std::move(memory), false};
}

} // namespace krv::test
