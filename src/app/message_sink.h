#pragma once

#include <string>

namespace krv {

// Where the core shows a message box with an OK button. The windows show it; the command line
// prints it; tests record it.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void ShowMessage(const std::string& text) = 0;
    // A message about a value the user gave that was not taken as it stood; the windows show it
    // with the warning icon.
    virtual void ShowWarningMessage(const std::string& text) { ShowMessage(text); }
};

// Shows a warning that a conversion handed back as text; an empty text is no warning.
inline void ShowWarning(MessageSink& messages, const std::string& warning) {
    if (!warning.empty())
        messages.ShowWarningMessage(warning);
}

} // namespace krv
