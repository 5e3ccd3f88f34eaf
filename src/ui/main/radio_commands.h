#pragma once

#include "editing/status_texts.h"
#include "files/data_document.h"
#include "link/link_data_model.h"
#include "link/link_engine.h"
#include "link/link_session.h"
#include "platform/reply_timer_qt.h"
#include "platform/serial_port_qt.h"
#include "ui/common/question_box.h"
#include "ui/main/frm_com_set.h"
#include "ui/main/frm_differences.h"
#include "ui/main/link_user_qt.h"

#include <QObject>

#include <filesystem>
#include <functional>
#include <optional>

class QWidget;

namespace krv {

class FileCommands;
class frmMain;
class FrmProgress;
struct ScratchData;

// The commands that talk to the radio, as the main window runs them: Read, Write, Verify, the
// embedded message read, the port dialog and the password dialog. They own the serial port, the
// reply timer and the link engine; one connection runs at a time, inside the modal progress
// window (Read, Write, Verify) or behind the main window (message read).
class RadioCommands : public QObject {
    Q_OBJECT

public:
    // `files` offers modified data for saving before a read; the port dialog keeps its choice
    // in `mySetupFile`.
    RadioCommands(QWidget* window, const DataContext& context, FileCommands& files,
                  std::filesystem::path mySetupFile);
    ~RadioCommands() override;

    // Every box the commands and the link show; tests answer in place of the user.
    void SetQuestionBox(QuestionBox questionBox);
    void SetPasswordPrompt(LinkUserQt::PasswordPrompt prompt);
    // The ports the port dialog lists (the system's unless replaced).
    void SetSerialDevices(SerialDeviceList devices);
    // How Verify shows its differences window (modal unless replaced).
    void SetDifferencesWindowHook(DifferencesWindowHook hook);

    void Read();
    void Write();
    // Reads the radio, as Read does, into a scratch copy and shows what differs from the
    // program's data as a write would encode it. The program's data, band, option flags, file
    // and modified mark stay as they are; only a password typed for the radio is kept.
    void Verify();
    void ReadRMGDataFromRadio();
    void PortSettings();
    void EnterPassword();

    // Whether every write is read back from the radio and compared (kept in mysetup.ini; on
    // unless turned off). Off, a write is read back only when something went wrong on the way.
    bool VerifyEveryWrite() const { return verifyEveryWrite_; }
    void SetVerifyEveryWrite(bool every);

    LinkEngine& Engine() { return engine_; }
    // A connection runs: the program's own, or a verify's.
    bool Busy() const { return engine_.Busy() || verifying_; }
    // The progress window while a Read or Write runs.
    FrmProgress* ProgressWindow() const { return progress_; }

signals:
    // A read replaced the records with the radio's.
    void RadioRead();
    // The radio's identification changed the option flags: menu entries and tree follow them.
    void OptionFlagsChanged();
    // The embedded message came from the radio and is to be shown.
    void EmbeddedMessageRead();
    // A connection ended: what the status bar says about it.
    void StatusChanged(const krv::StatusText& status);

private:
    // Shows the progress window for the connection of `engine` that `start` begins; returns
    // once it ended.
    void RunWithProgress(LinkOperation operation, LinkEngine& engine,
                         const std::function<bool()>& start);
    // Reads the radio into `radio` on a connection of its own; the result, or nothing when the
    // read never started.
    std::optional<LinkResult> ReadInto(ScratchData& radio);
    // The user closed the progress window: stop the transfer when they confirm.
    void AskToStop();
    void OnFinished(const LinkResult& result);
    // What the status bar says after a connection: what moved from or to which port, or that
    // it failed.
    StatusText TransferStatus(const LinkResult& result) const;

    QWidget* window_;
    DataContext context_;
    FileCommands& files_;
    std::filesystem::path mySetupFile_;
    QuestionBox questionBox_ = AskUser;
    SerialDeviceList devices_;

    SerialPortQt port_;
    ReplyTimerQt timer_;
    LinkUserQt user_;
    LinkDataModel data_;
    LinkEngine engine_;
    LinkSession session_;
    FrmProgress* progress_ = nullptr;
    LinkEngine* running_ = &engine_; // whose connection the progress window shows
    bool verifyEveryWrite_ = true;
    bool verifying_ = false;
    std::optional<LinkResult> verifyResult_;
    DifferencesWindowHook showDifferences_ = ShowDifferencesModal;
};

// Gives the main window its radio commands (Read, Write, Verify, embedded read, port settings,
// password) and wires the grid refill after a read and the option flag entries. The commands
// belong to the window; showing the embedded information is left to whoever connects
// EmbeddedMessageRead.
RadioCommands* InstallRadioCommands(frmMain& window, const DataContext& context,
                                    FileCommands& files, const std::filesystem::path& mySetupFile);

} // namespace krv
