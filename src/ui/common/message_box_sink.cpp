#include "ui/common/message_box_sink.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace krv {

void MessageBoxSink::ShowMessage(const std::string& text) {
    QMessageBox::information(parent_, QCoreApplication::applicationName(),
                             QString::fromStdString(text));
}

} // namespace krv
