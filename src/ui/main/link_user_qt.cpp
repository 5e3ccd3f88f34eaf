#include "ui/main/link_user_qt.h"

#include "ui/main/frm_pass_word.h"
#include "ui/main/frm_progress.h"

namespace krv {

namespace {

QMessageBox::Icon BoxIcon(LinkIcon icon) {
    switch (icon) {
    case LinkIcon::Information:
        return QMessageBox::Information;
    case LinkIcon::Warning:
        return QMessageBox::Warning;
    case LinkIcon::Question:
        return QMessageBox::Question;
    case LinkIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

LinkUserQt::LinkUserQt(const AppState& app, QWidget* window)
    : app_(app)
    , window_(window)
    , passwordPrompt_([&app](QWidget* parent, const std::string& current) {
        return AskRadioPassword(app, current, parent);
    }) {}

void LinkUserQt::SetQuestionBox(QuestionBox questionBox) {
    questionBox_ = std::move(questionBox);
}

void LinkUserQt::SetPasswordPrompt(PasswordPrompt prompt) {
    passwordPrompt_ = std::move(prompt);
}

void LinkUserQt::SetOptionFlagsHook(std::function<void()> hook) {
    optionFlagsHook_ = std::move(hook);
}

void LinkUserQt::SetFinishedHook(std::function<void(LinkOperation, bool)> hook) {
    finishedHook_ = std::move(hook);
}

void LinkUserQt::SetProgressWindow(FrmProgress* window) {
    progress_ = window;
}

QWidget* LinkUserQt::Parent() const {
    if (progress_ && progress_->isVisible())
        return progress_;
    return window_;
}

QMessageBox::StandardButton LinkUserQt::Ask(const std::string& text,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::Icon icon) const {
    return questionBox_(Parent(), QString::fromStdString(text), buttons, icon);
}

void LinkUserQt::ShowMessage(const std::string& text, LinkIcon icon) {
    Ask(text, QMessageBox::Ok, BoxIcon(icon));
}

bool LinkUserQt::AskRetryCancel(const std::string& text) {
    return Ask(text, QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Warning) ==
           QMessageBox::Retry;
}

bool LinkUserQt::AskOkCancel(const std::string& text) {
    return Ask(text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Question) ==
           QMessageBox::Ok;
}

std::optional<std::string> LinkUserQt::AskPassword(const std::string& current) {
    return passwordPrompt_(Parent(), current);
}

void LinkUserQt::Progress(int percent) {
    if (progress_)
        progress_->SetProgressValue(percent);
}

void LinkUserQt::OptionFlagsChanged() {
    if (optionFlagsHook_)
        optionFlagsHook_();
}

void LinkUserQt::Finished(LinkOperation operation, bool success, const std::string& text) {
    if (progress_)
        progress_->CloseByLink();
    progress_ = nullptr;
    if (finishedHook_)
        finishedHook_(operation, success);
    if (!text.empty())
        Ask(text, QMessageBox::Ok, success ? QMessageBox::Information : QMessageBox::Warning);
}

} // namespace krv
