#pragma once

#include <string>

namespace krv {

// Where the core shows a message box with an OK button. The windows show it; the command line
// prints it; tests record it.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void ShowMessage(const std::string& text) = 0;
};

} // namespace krv
