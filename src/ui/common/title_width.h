#pragma once

#include <QString>

class QDialog;
class QWidget;

namespace krv {

// How wide a window must be for the window manager to show `title` whole beside its icon and
// buttons: the caption in the title bar's bold font plus room for the bar's own parts.
int TitleBarWidth(const QWidget& window, const QString& title);

// Keeps the dialog at least as wide as its title needs (TitleBarWidth of its current title), for
// a dialog whose layout fixes its size from the contents, which know nothing of the title.
void ReserveTitleWidth(QDialog& dialog);

} // namespace krv
