#pragma once

#include "app/app_state.h"
#include "link/link_interfaces.h"
#include "link/link_messages.h"
#include "ui/common/question_box.h"

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace krv {

class FrmProgress;

// The person at the program during a transfer: message boxes over the main window, the password
// dialog and the progress window. The boxes go through the question box, so a test can answer.
class LinkUserQt final : public LinkUser {
public:
    using PasswordPrompt =
        std::function<std::optional<std::string>(QWidget* parent, const std::string& current)>;

    LinkUserQt(const AppState& app, QWidget* window);

    void SetQuestionBox(QuestionBox questionBox);
    // The password dialog FrmPassWord unless replaced.
    void SetPasswordPrompt(PasswordPrompt prompt);
    // After the identification changed the option flags.
    void SetOptionFlagsHook(std::function<void()> hook);
    // At the connection's end, after the progress window closed and before the result message:
    // the grid refill after a read, the embedded information after a message read.
    void SetFinishedHook(std::function<void(const LinkResult& result)> hook);
    // The progress window of the running Read or Write, or none.
    void SetProgressWindow(FrmProgress* window);
    // Whether a connection that succeeded ends with its box (on unless a command says what
    // came of it in its own window).
    void SetSuccessReported(bool reported);

    QMessageBox::StandardButton Ask(const std::string& text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::Icon icon) const;

    void Notify(LinkNotice notice, const RadioIdentity& radio) override;
    bool AskRetry() override;
    bool Confirm(LinkOperation operation) override;
    std::optional<std::string> AskPassword(const std::string& current) override;
    void Progress(int percent) override;
    void OptionFlagsChanged() override;
    void Finished(const LinkResult& result) override;

private:
    // The window the boxes belong to: the progress window while it is open.
    QWidget* Parent() const;

    const AppState& app_;
    QWidget* window_;
    QuestionBox questionBox_ = AskUser;
    PasswordPrompt passwordPrompt_;
    std::function<void()> optionFlagsHook_;
    std::function<void(const LinkResult&)> finishedHook_;
    FrmProgress* progress_ = nullptr;
    bool successReported_ = true;
};

} // namespace krv
