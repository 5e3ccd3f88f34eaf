#pragma once

class QLineEdit;

namespace krv {

// One box of the power-on message: the editor keys, and the message's own character rule. Copy,
// cut and paste keys are discarded, and so are "\" and "~"; every other printable character is
// taken and the focus moves on to the next box, so a message is typed straight through. A
// character above code 126 is taken and the focus stays.
void InstallMessageBoxKeys(QLineEdit& box);

} // namespace krv
