#pragma once

#include "app/app_state.h"
#include "link/link_interfaces.h"

#include <optional>
#include <string>

namespace krv {

// The words for what the link reports, in the program's language: shared by the windows and the
// command line, so that both say the same. The link itself carries no texts.

enum class MessageIcon { None, Information, Warning, Question };

struct LinkMessage {
    std::string text; // line breaks are CR LF
    MessageIcon icon = MessageIcon::None;
};

LinkMessage NoticeMessage(const AppState& app, LinkNotice notice, const RadioIdentity& radio);
// "The radio does not answer ... Try again?"
std::string RetryQuestion(const AppState& app);
// The confirmation before a read or a write.
std::string ConfirmationQuestion(const AppState& app, LinkOperation operation);
// The message at the end of a connection; nothing after a successful message read, which
// shows the embedded information instead.
std::optional<LinkMessage> ResultMessage(const AppState& app, const LinkResult& result);

} // namespace krv
