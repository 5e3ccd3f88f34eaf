#include "serial_terminal_user.h"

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
    const int filled = percent * kBarWidth / 100;
    std::string number = std::to_string(percent);
    return "\r[" + std::string(static_cast<std::size_t>(filled), '#') +
           std::string(static_cast<std::size_t>(kBarWidth - filled), '-') + "] " +
           std::string(3 - number.size(), ' ') + number + "%";
}

TerminalLinkUser::TerminalLinkUser(std::ostream& out, std::ostream& err, bool progressBar)
    : out(out)
    , err(err)
    , progressBar(progressBar) {}

void TerminalLinkUser::EndProgressLine() {
    if (progressShown)
        err << '\n';
    progressShown = false;
}

void TerminalLinkUser::ShowMessage(const std::string& text, LinkIcon /*icon*/) {
    EndProgressLine();
    err << TerminalText(text) << '\n';
}

bool TerminalLinkUser::AskRetryCancel(const std::string& text) {
    EndProgressLine();
    err << TerminalText(text) << " -> Cancel\n";
    return false;
}

bool TerminalLinkUser::AskOkCancel(const std::string& /*text*/) {
    return true;
}

std::optional<std::string> TerminalLinkUser::AskPassword(const std::string& current) {
    EndProgressLine();
    err << (current.empty() ? "The radio is protected by a password: give it with --password.\n"
                            : "The radio's password is not the one given with --password.\n");
    return std::nullopt;
}

void TerminalLinkUser::Progress(int percent) {
    if (!progressBar)
        return;
    err << ProgressBarLine(percent) << std::flush;
    progressShown = true;
}

void TerminalLinkUser::Finished(LinkOperation /*operation*/, bool succeeded,
                                const std::string& text) {
    EndProgressLine();
    finished = true;
    success = succeeded;
    if (!text.empty())
        (succeeded ? out : err) << TerminalText(text) << '\n';
}

} // namespace krv
