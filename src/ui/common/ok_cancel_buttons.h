#pragma once

#include <functional>

class QDialog;
class QDialogButtonBox;
class QHBoxLayout;

namespace krv {

// The dialog's OK and Cancel buttons, named CommandOK and CommandCancel and captioned with
// OTHER/101 and OTHER/102 when the dialog is translated; they accept and reject the dialog.
QDialogButtonBox* SetOkCancelCaptions(QDialog& dialog);

// The same two buttons as a right-aligned row for dialogs that check their fields first: OK
// (the default button) runs `onOk`, which accepts the dialog when it is satisfied.
QHBoxLayout* OkCancelRow(QDialog& dialog, std::function<void()> onOk);

} // namespace krv
