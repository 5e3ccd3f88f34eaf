#pragma once

#include "app/app_state.h"
#include "link/link_interfaces.h"

#include <iosfwd>
#include <string>

namespace krv {

// The person at the program when the command line runs a transfer: nobody is there to answer,
// so a Retry/Cancel question is answered Cancel, the confirmations OK (running the command was
// the confirmation) and the password dialog Cancel (the password comes only from --password).
// Boxes are printed to `err` in the program's language; the result goes to `out` on success and
// to `err` on failure.
class TerminalLinkUser final : public LinkUser {
public:
    // `progressBar`: draw the percentage on `err` (only worth it on a terminal).
    TerminalLinkUser(const AppState& app, std::ostream& out, std::ostream& err, bool progressBar);

    void Notify(LinkNotice notice, const RadioIdentity& radio) override;
    bool AskRetry() override;
    bool Confirm(LinkOperation operation) override;
    std::optional<std::string> AskPassword(const std::string& current) override;
    void Progress(int percent) override;
    void OptionFlagsChanged() override {}
    void Finished(const LinkResult& result) override;

    bool HasFinished() const { return finished; }
    bool Succeeded() const { return finished && success; }

private:
    void EndProgressLine();
    void Print(std::ostream& stream, const std::string& text);

    const AppState& app;
    std::ostream& out;
    std::ostream& err;
    bool progressBar;
    bool progressShown = false;
    bool finished = false;
    bool success = false;
};

// One line of the progress bar: "\r[#####---...]  42%".
std::string ProgressBarLine(int percent);

} // namespace krv
