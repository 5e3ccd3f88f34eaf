#pragma once

#include "app/message_sink.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace krv {

// Shows the core's messages in a modal message box with an OK button, over the given window;
// warnings with the warning icon.
class MessageBoxSink : public MessageSink {
public:
    void SetParent(QWidget* parent) { parent_ = parent; }
    void ShowMessage(const std::string& text) override;
    void ShowWarningMessage(const std::string& text) override;

private:
    void Show(QMessageBox::Icon icon, const std::string& text);

    QPointer<QWidget> parent_;
};

} // namespace krv
