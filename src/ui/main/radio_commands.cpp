#include "ui/main/radio_commands.h"

#include "app/ini_file.h"
#include "codeplug/bulk_codec.h"
#include "editing/codeplug_compare.h"
#include "files/scratch_data.h"
#include "platform/port_list_qt.h"
#include "ui/common/apply_language.h"
#include "ui/main/file_commands.h"
#include "ui/main/frm_main.h"
#include "ui/main/frm_pass_word.h"
#include "ui/main/frm_progress.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace krv {

namespace {

// The read-back setting beside the port choice in "mysetup.ini".
constexpr char kSetupSection[] = "language";
constexpr char kVerifyKey[] = "verifyWrite";

bool ReadVerifySetting(const std::filesystem::path& mySetupFile) {
    IniFile ini;
    if (!ini.Load(mySetupFile))
        return true;
    return ini.Value(kSetupSection, kVerifyKey).value_or("1") != "0";
}

void WriteVerifySetting(const std::filesystem::path& mySetupFile, bool every) {
    IniFile ini;
    ini.Load(mySetupFile); // a missing file is made
    ini.Set(kSetupSection, kVerifyKey, every ? "1" : "0");
    std::error_code ignored;
    std::filesystem::create_directories(mySetupFile.parent_path(), ignored);
    ini.Save(mySetupFile);
}

// The question when the user asks to stop a transfer.
int StopQuestionKey(LinkOperation operation) {
    return operation == LinkOperation::Write ? LanguageKey(2731) : LanguageKey(2730);
}

} // namespace

RadioCommands::RadioCommands(QWidget* window, const DataContext& context, FileCommands& files,
                             std::filesystem::path mySetupFile)
    : QObject(window)
    , window_(window)
    , context_(context)
    , files_(files)
    , mySetupFile_(std::move(mySetupFile))
    , devices_(DescribedSystemSerialDevices)
    , user_(context.app, window)
    , data_(context)
    , engine_(context.app, context.codeplug.image, port_, timer_, user_, data_)
    , session_(engine_, user_, data_) {
    user_.SetOptionFlagsHook([this] {
        if (!verifying_) // a verify's radio changes nothing of the program's
            emit OptionFlagsChanged();
    });
    user_.SetFinishedHook([this](const LinkResult& result) { OnFinished(result); });
    verifyEveryWrite_ = mySetupFile_.empty() || ReadVerifySetting(mySetupFile_);
    engine_.SetVerifyEveryWrite(verifyEveryWrite_);
}

void RadioCommands::SetVerifyEveryWrite(bool every) {
    verifyEveryWrite_ = every;
    engine_.SetVerifyEveryWrite(every);
    if (!mySetupFile_.empty())
        WriteVerifySetting(mySetupFile_, every);
}

RadioCommands::~RadioCommands() {
    engine_.Cancel(); // the window is going: no message for a connection cut short
}

void RadioCommands::SetQuestionBox(QuestionBox questionBox) {
    questionBox_ = questionBox;
    user_.SetQuestionBox(std::move(questionBox));
}

void RadioCommands::SetPasswordPrompt(LinkUserQt::PasswordPrompt prompt) {
    user_.SetPasswordPrompt(std::move(prompt));
}

void RadioCommands::SetSerialDevices(SerialDeviceList devices) {
    devices_ = std::move(devices);
}

void RadioCommands::SetDifferencesWindowHook(DifferencesWindowHook hook) {
    showDifferences_ = std::move(hook);
}

void RadioCommands::Read() {
    if (Busy())
        return;
    // Cancel, or a save that did not happen, ends the command as it ends New and Open.
    if (!files_.OfferToSave())
        return;
    RunWithProgress(LinkOperation::Read, engine_, [this] { return session_.Read(); });
}

void RadioCommands::Write() {
    if (Busy())
        return;
    RunWithProgress(LinkOperation::Write, engine_, [this] { return session_.Write(); });
}

void RadioCommands::Verify() {
    if (Busy())
        return;
    // The records as a write would send them, encoded in a copy: the program's own image stays.
    const auto program = std::make_unique<Codeplug>(context_.codeplug);
    InitCommData(program->image);
    if (const EncodeOutcome outcome = SetCommData(*program); !outcome.Succeeded()) {
        context_.messages.ShowMessage(EncodeFailureText(*outcome.failure));
        return;
    }
    const auto radio = std::make_unique<ScratchData>(context_);
    const std::optional<LinkResult> result = ReadInto(*radio);
    // A password typed for this radio is kept, as a read keeps it.
    context_.app.RadioPassword = radio->app.RadioPassword;
    if (!result || !result->Succeeded())
        return; // the link has said why
    const Comparison comparison{
        Comparison::With::Radio,
        {},
        CompareWithRadio(*program, radio->codeplug.image, context_.app.texts)};
    emit StatusChanged(
        comparison.differences.empty()
            ? KeyStatus(LanguageKey(7465))
            : StatusText{LanguageKey(7473), {std::to_string(comparison.differences.size())}});
    FrmDifferences window(context_.app, comparison, window_);
    showDifferences_(window);
}

std::optional<LinkResult> RadioCommands::ReadInto(ScratchData& radio) {
    // The port and the timer serve the engine of this connection while it runs, and the
    // program's engine again afterwards.
    struct HandBack {
        RadioCommands& commands;
        ~HandBack() {
            commands.port_.SetEventHandler(&commands.engine_);
            commands.timer_.SetEventHandler(&commands.engine_);
        }
    } handBack{*this};
    // The memory exactly as the radio holds it, without the corrections a read makes.
    LinkDataModel data(radio.Context(), ReadImage::AsReceived);
    LinkEngine engine(radio.app, radio.codeplug.image, port_, timer_, user_, data);
    LinkSession session(engine, user_, data);

    verifying_ = true;
    verifyResult_.reset();
    user_.SetSuccessReported(false); // the differences window says what came of it
    RunWithProgress(LinkOperation::Read, engine, [&session] { return session.Read(); });
    user_.SetSuccessReported(true);
    engine.Cancel(); // nothing is left open when the engine goes
    verifying_ = false;
    return verifyResult_;
}

void RadioCommands::ReadRMGDataFromRadio() {
    if (Busy())
        return;
    // Runs behind the main window; its end opens the embedded information or says it failed.
    session_.ReadRMGDataFromRadio();
}

void RadioCommands::RunWithProgress(LinkOperation operation, LinkEngine& engine,
                                    const std::function<bool()>& start) {
    FrmProgress window(context_.app, operation, window_);
    connect(&window, &FrmProgress::StopRequested, this, &RadioCommands::AskToStop);
    progress_ = &window;
    running_ = &engine;
    user_.SetProgressWindow(&window);
    // The link's end closes the window; a connection that ended at once has said why already.
    if (start() && engine.Busy())
        window.exec();
    user_.SetProgressWindow(nullptr);
    running_ = &engine_;
    progress_ = nullptr;
}

void RadioCommands::AskToStop() {
    if (!running_->Busy())
        return;
    const std::string question =
        context_.app.texts.GetLanguageText(StopQuestionKey(running_->Context().Operation));
    const auto answer = questionBox_(progress_, QString::fromStdString(question),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::Question);
    // The link goes on while the question is open and may have ended meanwhile.
    if (answer == QMessageBox::Yes && running_->Busy())
        running_->Stop(); // closes the port and reports the operation's failure
}

void RadioCommands::OnFinished(const LinkResult& result) {
    if (verifying_) {
        // A verify's read replaced nothing: only a failure is worth the status bar.
        verifyResult_ = result;
        if (!result.Succeeded())
            emit StatusChanged(TransferStatus(result));
        return;
    }
    emit StatusChanged(TransferStatus(result));
    if (!result.Succeeded())
        return;
    if (result.operation == LinkOperation::Read) {
        emit RadioRead();
        emit OptionFlagsChanged();
    } else if (result.operation == LinkOperation::MessageRead) {
        emit EmbeddedMessageRead();
    }
}

StatusText RadioCommands::TransferStatus(const LinkResult& result) const {
    const AppState& app = context_.app;
    const std::string port =
        app.comDevice.empty() ? "COM" + std::to_string(app.ComPortNumber) : app.comDevice;
    const int channels = context_.codeplug.channels.ChannelCount;
    if (!result.Succeeded()) {
        const int key = result.operation == LinkOperation::Read    ? LanguageKey(2006)
                        : result.operation == LinkOperation::Write ? LanguageKey(2007)
                                                                   : LanguageKey(2008);
        return KeyStatus(key);
    }
    if (result.operation == LinkOperation::Read)
        return ReadStatus(channels, port);
    if (result.operation == LinkOperation::Write)
        return WroteStatus(channels, port);
    return EmbeddedReadStatus(port);
}

void RadioCommands::PortSettings() {
    FrmComSet dialog(context_.app, mySetupFile_, devices_, window_);
    dialog.SetQuestionBox(questionBox_);
    dialog.exec();
}

void RadioCommands::EnterPassword() {
    EnterRadioPassword(context_.app, window_);
}

RadioCommands* InstallRadioCommands(frmMain& window, const DataContext& context,
                                    FileCommands& files, const std::filesystem::path& mySetupFile) {
    auto* commands = new RadioCommands(&window, context, files, mySetupFile);
    QObject::connect(commands, &RadioCommands::RadioRead, &window, &frmMain::ShowListByData);
    QObject::connect(commands, &RadioCommands::StatusChanged, &window, &frmMain::ShowStatus);
    QObject::connect(commands, &RadioCommands::OptionFlagsChanged, &window, [&window] {
        window.ApplyOptionFlags();
        window.LoadShowTree();
    });
    window.SetCommandHandler(MainCommand::RadioRead, [commands] { commands->Read(); });
    window.SetCommandHandler(MainCommand::RadioWrite, [commands] { commands->Write(); });
    window.SetCommandHandler(MainCommand::RadioVerify, [commands] { commands->Verify(); });
    window.SetCommandHandler(MainCommand::EmbeddedRead,
                             [commands] { commands->ReadRMGDataFromRadio(); });
    window.SetCommandHandler(MainCommand::PortSettings, [commands] { commands->PortSettings(); });
    window.SetCommandHandler(MainCommand::RadioPassword, [commands] { commands->EnterPassword(); });
    // Below the radio commands: whether every write is read back.
    if (auto* menu = window.menuBar()->findChild<QMenu*>("mnuPro")) {
        auto* verify = TextKey(new QAction(menu), LanguageKey(1044));
        verify->setObjectName("MnuProVerify");
        verify->setText(QString::fromStdString(context.app.texts.GetLanguageText(1044)));
        verify->setCheckable(true);
        verify->setChecked(commands->VerifyEveryWrite());
        menu->addSeparator();
        menu->addAction(verify);
        QObject::connect(verify, &QAction::toggled, commands,
                         [commands](bool on) { commands->SetVerifyEveryWrite(on); });
    }
    return commands;
}

} // namespace krv
