#pragma once

#include "app/app_state.h"
#include "app/message_sink.h"
#include "app/program_paths.h"
#include "e2e/support/sim_process.h"
#include "files/data_document.h"
#include "platform/settings_store.h"
#include "ui/main/file_commands.h"
#include "ui/main/frm_main.h"
#include "ui/main/frm_progress.h"
#include "ui/main/radio_commands.h"

#include <QMessageBox>
#include <QString>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace krv::test {

// Keeps every message the code under test shows.
class RecordingSink : public MessageSink {
public:
    void ShowMessage(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

// The shipped language texts, selected before any window is made.
struct ShippedApp {
    explicit ShippedApp(std::int16_t language);
    QString Text(int key) const { return QString::fromStdString(app.texts.GetLanguageText(key)); }

    ProgramPaths paths;
    AppState app;
};

// The main window with its file and radio commands on new data, every box answered from
// `answers` (then OK, Yes or Cancel, whichever the box has first); a Save box saves into the
// rig's folder.
struct Rig : ShippedApp {
    using Button = QMessageBox::StandardButton;

    Rig();

    DataContext Context() { return {codeplug, app, document, messages}; }
    std::filesystem::path MySetup() const;
    std::filesystem::path InitFolder() const;
    void Connect(const SimProcess& sim) { app.comDevice = sim.DevicePath(); }
    // Changes a setting, so the data differs from its saved copy.
    void Modify() { codeplug.settings.option.Option1705 = 7; }

    QTemporaryDir folder;
    SettingsStore settings;
    frmMain window;
    Codeplug codeplug;
    DataDocument document;
    RecordingSink messages;
    FileCommands* files = nullptr;
    RadioCommands* commands = nullptr;

    int saves = 0;   // Save boxes answered
    int refills = 0; // grid refills the window asked for
    int embeddedShown = 0;
    std::vector<QString> asked;
    std::deque<Button> answers;
    std::function<void(const QString& text)> onAsk;
    // After a successful embedded message read; counted in embeddedShown either way.
    std::function<void()> onEmbeddedRead;
};

// Runs `action` on the progress window once its bar has reached `percent`, from the event loop
// as a user's click would come.
void AtPercent(FrmProgress& window, int percent, std::function<void(FrmProgress&)> action);

// Simulator options for a line without pacing, so a whole transfer takes moments.
SimLaunch Unpaced(Bytes memory, std::vector<std::string> args = {});

} // namespace krv::test
