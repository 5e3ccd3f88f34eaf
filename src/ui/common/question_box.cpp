/*
 * Shows a modal question box titled with the application name and returns the button the user
 * chose.
 */
#include "ui/common/question_box.h"

#include <QCoreApplication>

namespace krv {

QMessageBox::StandardButton AskUser(QWidget* parent, const QString& text,
                                    QMessageBox::StandardButtons buttons, QMessageBox::Icon icon) {
    QMessageBox box(icon, QCoreApplication::applicationName(), text, buttons, parent);
    // With standard buttons, exec returns the chosen button's value, hence the cast.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace krv
