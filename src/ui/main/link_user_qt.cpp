/*
 * Answers the link's questions and reports its progress through Qt boxes, which go through a
 * replaceable question box and password prompt. Each box is parented to the progress window while
 * that window is visible, and to the main window otherwise, so it stays above the modal transfer
 * window. Finished closes that window first, then runs the finished hook, and only then shows the
 * result box.
 */
#include "ui/main/link_user_qt.h"

#include "ui/main/frm_pass_word.h"
#include "ui/main/frm_progress.h"

namespace krv {

namespace {

// Maps the link's icon kinds to QMessageBox icons; None falls through to NoIcon.
QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

LinkUserQt::LinkUserQt(const AppState& app, QWidget* window)
    : app_(app)
    , window_(window)
    , passwordPrompt_([&app](QWidget* parent, const std::string& current) {
        // The default prompt builds its explanation from the current password before asking.
        return AskRadioPassword(app, current, parent, PasswordExplanation(app, current));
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

void LinkUserQt::SetFinishedHook(std::function<void(const LinkResult&)> hook) {
    finishedHook_ = std::move(hook);
}

void LinkUserQt::SetProgressWindow(FrmProgress* window) {
    progress_ = window;
}

void LinkUserQt::SetSuccessReported(bool reported) {
    successReported_ = reported;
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

void LinkUserQt::Notify(LinkNotice notice, const RadioIdentity& radio) {
    const LinkMessage message = NoticeMessage(app_, notice, radio);
    Ask(message.text, QMessageBox::Ok, BoxIcon(message.icon));
}

bool LinkUserQt::AskRetry() {
    // Only the Retry button counts as yes; any other answer gives false.
    return Ask(RetryQuestion(app_), QMessageBox::Retry | QMessageBox::Cancel,
               QMessageBox::Warning) == QMessageBox::Retry;
}

bool LinkUserQt::Confirm(LinkOperation operation) {
    return Ask(ConfirmationQuestion(app_, operation), QMessageBox::Ok | QMessageBox::Cancel,
               QMessageBox::Question) == QMessageBox::Ok;
}

std::optional<std::string> LinkUserQt::AskPassword(const std::string& current) {
    return passwordPrompt_(Parent(), current);
}

void LinkUserQt::Progress(int percent) {
    // A progress report with no window attached is dropped.
    if (progress_)
        progress_->SetProgressValue(percent);
}

void LinkUserQt::OptionFlagsChanged() {
    if (optionFlagsHook_)
        optionFlagsHook_();
}

void LinkUserQt::Finished(const LinkResult& result) {
    if (progress_)
        progress_->CloseByLink();
    // Cleared so that later boxes, including the result box below, go to the main window.
    progress_ = nullptr;
    if (finishedHook_)
        finishedHook_(result);
    // A success stays silent when the caller asked for no success box. A failure is always passed
    // to ResultMessage, which may still return nothing.
    if (result.Succeeded() && !successReported_)
        return;
    if (const auto message = ResultMessage(app_, result))
        Ask(message->text, QMessageBox::Ok, BoxIcon(message->icon));
}

} // namespace krv
