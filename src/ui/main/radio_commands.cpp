#include "ui/main/radio_commands.h"

#include "app/ini_file.h"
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

// The question when the user closes the progress window, English and Chinese.
struct StopQuestion {
    const char* english;
    const char* chinese;
};
constexpr StopQuestion kStopRead{
    "Stop reading the radio?\r\nThe data in the program stays as it was.",
    "停止读取对讲机？\r\n程序中的数据保持不变。"};
constexpr StopQuestion kStopWrite{
    "Stop writing the radio?\r\nThe radio keeps only the part written so far.",
    "停止写入对讲机？\r\n对讲机只保留已写入的部分。"};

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

QString StopQuestionText(LinkOperation operation, std::int16_t LanguageIndex) {
    const StopQuestion& question = operation == LinkOperation::Write ? kStopWrite : kStopRead;
    return QString::fromUtf8(LanguageIndex == 2 ? question.chinese : question.english);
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
    user_.SetOptionFlagsHook([this] { emit OptionFlagsChanged(); });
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

void RadioCommands::Read() {
    if (engine_.Busy())
        return;
    if (files_.DataModified()) {
        const auto answer = questionBox_(
            window_, QString::fromStdString(context_.app.texts.GetLanguageText("MSG", "9001")),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Warning);
        // No and Cancel read all the same: the read's own confirmation follows.
        if (answer == QMessageBox::Yes)
            files_.FileSave();
    }
    RunWithProgress(LinkOperation::Read, &LinkSession::Read);
}

void RadioCommands::Write() {
    if (engine_.Busy())
        return;
    RunWithProgress(LinkOperation::Write, &LinkSession::Write);
}

void RadioCommands::ReadRMGDataFromRadio() {
    // Runs behind the main window; its end opens the embedded information or says it failed.
    session_.ReadRMGDataFromRadio();
}

void RadioCommands::RunWithProgress(LinkOperation operation, bool (LinkSession::*start)()) {
    FrmProgress window(context_.app, operation, window_);
    connect(&window, &FrmProgress::StopRequested, this, &RadioCommands::AskToStop);
    progress_ = &window;
    user_.SetProgressWindow(&window);
    // The link's end closes the window; a connection that ended at once has said why already.
    if ((session_.*start)() && engine_.Busy())
        window.exec();
    user_.SetProgressWindow(nullptr);
    progress_ = nullptr;
}

void RadioCommands::AskToStop() {
    if (!engine_.Busy())
        return;
    const auto answer = questionBox_(
        progress_, StopQuestionText(engine_.Context().Operation, context_.app.LanguageIndex),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Question);
    // The link goes on while the question is open and may have ended meanwhile.
    if (answer == QMessageBox::Yes && engine_.Busy())
        engine_.Stop(); // closes the port and reports the operation's failure
}

void RadioCommands::OnFinished(const LinkResult& result) {
    if (!result.Succeeded())
        return;
    if (result.operation == LinkOperation::Read) {
        emit RadioRead();
        emit OptionFlagsChanged();
    } else if (result.operation == LinkOperation::MessageRead) {
        emit EmbeddedMessageRead();
    }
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
    QObject::connect(commands, &RadioCommands::OptionFlagsChanged, &window, [&window] {
        window.ApplyOptionFlags();
        window.LoadShowTree();
    });
    window.SetCommandHandler(MainCommand::RadioRead, [commands] { commands->Read(); });
    window.SetCommandHandler(MainCommand::RadioWrite, [commands] { commands->Write(); });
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
