#pragma once

#include "link/link_interfaces.h"

#include <iosfwd>
#include <string>

namespace krv {

// The person at the program when the command line runs a transfer: nobody is there to answer,
// so a Retry/Cancel question is answered Cancel, the confirmations OK (running the command was
// the confirmation) and the password dialog Cancel (the password comes only from --password).
// Boxes are printed to `err`; the outcome goes to `out` on success and to `err` on failure.
class TerminalLinkUser final : public LinkUser {
public:
    // `progressBar`: draw the percentage on `err` (only worth it on a terminal).
    TerminalLinkUser(std::ostream& out, std::ostream& err, bool progressBar);

    void ShowMessage(const std::string& text, LinkIcon icon) override;
    bool AskRetryCancel(const std::string& text) override;
    bool AskOkCancel(const std::string& text) override;
    std::optional<std::string> AskPassword(const std::string& current) override;
    void Progress(int percent) override;
    void OptionFlagsChanged() override {}
    void Finished(LinkOperation operation, bool success, const std::string& text) override;

    bool HasFinished() const { return finished; }
    bool Succeeded() const { return finished && success; }

private:
    void EndProgressLine();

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
