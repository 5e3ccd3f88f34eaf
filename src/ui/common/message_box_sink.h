#pragma once

#include "app/message_sink.h"

#include <QPointer>
#include <QWidget>

namespace krv {

// Shows the core's messages in a modal message box with an OK button, over the given window.
class MessageBoxSink : public MessageSink {
public:
    void SetParent(QWidget* parent) { parent_ = parent; }
    void ShowMessage(const std::string& text) override;

private:
    QPointer<QWidget> parent_;
};

} // namespace krv
