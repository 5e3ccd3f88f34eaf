/*
 * Connects the link's callbacks to a terminal without ever waiting for input. A retry is answered
 * with cancel, every confirmation with yes, and a password request is declined with a hint to use
 * --password. Notices and failures go to the error stream; a success message goes to the output
 * stream. Progress is a bar redrawn in place on the error stream, and progressShown makes the next
 * printed text end that bar line first.
 */
#include "serial_terminal_user.h"

#include "link/link_messages.h"

#include <algorithm>
#include <ostream>

namespace krv {
namespace {

constexpr int kBarWidth = 40;

// The boxes' CR LF line breaks as the terminal shows them.
std::string TerminalText(std::string text) {
    std::erase(text, '\r');
    return text;
}

} // namespace

std::string ProgressBarLine(int percent) {
    percent = std::clamp(percent, 0, 100);
    // At 50 percent, 20 of the 40 places are '#', and the number is padded to three columns:
    // "[####…----]  50%".
    const int filled = percent * kBarWidth / 100;
    std::string number = std::to_string(percent);
    // The leading carriage return puts each new bar over the previous one on the same line.
    return "\r[" + std::string(static_cast<std::size_t>(filled), '#') +
           std::string(static_cast<std::size_t>(kBarWidth - filled), '-') + "] " +
           std::string(3 - number.size(), ' ') + number + "%";
}

TerminalLinkUser::TerminalLinkUser(const AppState& app, std::ostream& out, std::ostream& err,
                                   bool progressBar)
    : app(app)
    , out(out)
    , err(err)
    , progressBar(progressBar) {}

void TerminalLinkUser::EndProgressLine() {
    if (progressShown)
        err << '\n';
    progressShown = false;
}

void TerminalLinkUser::Print(std::ostream& stream, const std::string& text) {
    EndProgressLine();
    stream << TerminalText(text) << '\n';
}

void TerminalLinkUser::Notify(LinkNotice notice, const RadioIdentity& radio) {
    Print(err, NoticeMessage(app, notice, radio).text);
}

bool TerminalLinkUser::AskRetry() {
    Print(err, RetryQuestion(app) + " -> Cancel");
    return false;
}

bool TerminalLinkUser::Confirm(LinkOperation /*operation*/) {
    return true;
}

std::optional<std::string> TerminalLinkUser::AskPassword(const std::string& current) {
    Print(err, current.empty() ? "The radio is protected by a password: give it with --password."
                               : "The radio's password is not the one given with --password.");
    return std::nullopt;
}

void TerminalLinkUser::Progress(int percent) {
    if (!progressBar)
        return;
    err << ProgressBarLine(percent) << std::flush;
    progressShown = true;
}

void TerminalLinkUser::Finished(const LinkResult& result) {
    EndProgressLine();
    finished = true;
    // The outcome is kept here for Succeeded(). A success message goes to the output stream, a
    // failure message to the error stream.
    success = result.Succeeded();
    if (const auto message = ResultMessage(app, result))
        Print(success ? out : err, message->text);
}

} // namespace krv
