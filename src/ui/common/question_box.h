#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

namespace krv {

// Asks the user a modal question and returns the button chosen. The main window takes one so a
// test can answer in place of the user.
using QuestionBox = std::function<QMessageBox::StandardButton(QWidget* parent, const QString& text,
                                                              QMessageBox::StandardButtons buttons,
                                                              QMessageBox::Icon icon)>;

// The real message box, titled with the application's title.
QMessageBox::StandardButton AskUser(QWidget* parent, const QString& text,
                                    QMessageBox::StandardButtons buttons, QMessageBox::Icon icon);

} // namespace krv
