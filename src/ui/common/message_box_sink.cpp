/*
 * Implements MessageSink by showing each message in a modal QMessageBox titled with the
 * application name. Information messages and warnings differ only in their icon.
 */
#include "ui/common/message_box_sink.h"

#include "ui/common/title_width.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace krv {

void MessageBoxSink::ShowMessage(const std::string& text) {
    Show(QMessageBox::Information, text);
}

void MessageBoxSink::ShowWarningMessage(const std::string& text) {
    Show(QMessageBox::Warning, text);
}

void MessageBoxSink::Show(QMessageBox::Icon icon, const std::string& text) {
    // parent_ is a QPointer, so a parent window that has been deleted reads as null and the box
    // opens without a parent.
    QMessageBox box(icon, QCoreApplication::applicationName(), QString::fromStdString(text),
                    QMessageBox::Ok, parent_);
    ReserveTitleWidth(box); // a short message must not shrink the title to "..."
    box.exec();
}

} // namespace krv
