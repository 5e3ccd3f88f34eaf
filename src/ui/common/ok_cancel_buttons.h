#pragma once

#include <functional>

class QDialog;
class QDialogButtonBox;
class QLayout;

namespace krv {

// The dialog's OK and Cancel buttons, named CommandOK and CommandCancel and captioned with
// OTHER/101 and OTHER/102 when the dialog is translated; they accept and reject the dialog.
QDialogButtonBox* SetOkCancelCaptions(QDialog& dialog);

// The dialog's layout for dialogs that check their fields first: `fields` above a right-aligned
// row of the same two buttons, the dialog keeping the size its contents need. OK (the default
// button) runs `onOk`, which accepts the dialog when it is satisfied.
void LayOutAboveOkCancel(QDialog& dialog, QLayout* fields, std::function<void()> onOk);

} // namespace krv
